/*
 * Turns calls from a page into SQL on pooled connections. A command waits for the store, reads its
 * arguments and finds the pool by its connection string; execute and select then borrow a
 * connection for one query and answer in JSON. Preloading and closing act on the same table of
 * pools that the commands hold, so a database loaded at start is found by a later call with the
 * identical string.
 */
#include "host/sql/sql_plugin.h"

#include "core/sqlite/database_error.h"
#include "core/sqlite/json_values.h"

#include <optional>
#include <string>

namespace quor {
namespace {

Json values_of(const Args& args) {
  Json values = args.optional<Json>("values").value_or(Json::array());
  if (!values.is_array())
    throw args.invalid("values", std::string("expected an array, found ") + values.type_name());
  return values;
}

// Runs `query` on a connection of the pool; a statement the connections refuse (ATTACH,
// DETACH, VACUUM INTO, a pragma set for the whole process: connection_pool.h) fails with a plain
// text, not SQLite's.
template <class Run>
Json on_connection(OpenDatabases& databases, const std::string& db, Run run) {
  // Declared before the lease so that it is destroyed after it: the lease returns its connection
  // through a plain pointer to the pool, and this may be the last owner if a load replaces the
  // pool meanwhile.
  std::shared_ptr<ConnectionPool> pool = databases.find(db);
  ConnectionPool::Lease connection = pool->acquire();
  try {
    return run(*connection);
  } catch (const DatabaseError& e) {
    // The refusal text is kept per thread, so it is read here, on the thread that ran the query
    // and before another statement can overwrite it.
    if (std::optional<std::string> refusal = refusal_of(e)) throw CommandError(*refusal);
    throw;
  }
}

}  // namespace

SqlPlugin::SqlPlugin(std::function<void()> await_store, PoolLimits limits)
    : await_store_(std::move(await_store)), databases_(std::make_shared<OpenDatabases>(limits)) {}

void SqlPlugin::preload(const std::vector<std::string>& connection_strings) {
  for (const std::string& connection_string : connection_strings)
    databases_->load(connection_string);
}

CommandSet SqlPlugin::commands() {
  // The commands capture this pointer and not the plugin itself, so they don't depend on the
  // plugin's lifetime.
  std::shared_ptr<OpenDatabases> databases = databases_;
  using Run = std::function<Answer(const Invocation&)>;
  // Puts the wait in front of a handler. When it throws, the handler does not run and not even its
  // arguments are checked.
  auto after_store = [await_store = await_store_](Run run) -> Run {
    return [await_store, run = std::move(run)](const Invocation& call) {
      await_store();
      return run(call);
    };
  };
  CommandSet set("sql");
  set.add("load", Access::write, after_store([databases](const Invocation& call) -> Answer {
            auto db = call.args.required<std::string>("db");
            databases->load(db);
            return db;
          }));
  set.add("execute", Access::write, after_store([databases](const Invocation& call) -> Answer {
            auto db = call.args.required<std::string>("db");
            auto query = call.args.required<std::string>("query");
            Json values = values_of(call.args);
            return on_connection(*databases, db, [&](Connection& connection) {
              ExecuteResult result = execute_json(connection, query, values);
              // A pair by position: inserting two rows into a table whose last id was 1 gives [2,
              // 3].
              return Json::array({result.rows_affected, result.last_insert_id});
            });
          }));
  set.add("select", Access::read, after_store([databases](const Invocation& call) -> Answer {
            auto db = call.args.required<std::string>("db");
            auto query = call.args.required<std::string>("query");
            Json values = values_of(call.args);
            return on_connection(*databases, db, [&](Connection& connection) {
              return select_json(connection, query, values);
            });
          }));
  set.add("close", Access::write, after_store([databases](const Invocation& call) -> Answer {
            // A named pool must have been loaded, or find throws; without a name, having no pools
            // at all is fine.
            if (auto db = call.args.optional<std::string>("db"))
              databases->close(*db);
            else
              databases->close_all();
            return true;
          }));
  return set;
}

void SqlPlugin::close_all() {
  databases_->close_all();
}

}  // namespace quor
