#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"
#include "core/sqlite/query.h"
#include "core/store/shown_test_fixture.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace quor::testing {

// A command set on a fresh database file, called the way the dispatcher calls it.
class CommandSetTest : public ::testing::Test {
 protected:
  TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  CommandSet set;

  explicit CommandSetTest(const std::function<CommandSet(DataStore&)>& make) : set(make(store)) {}

  Json call(const std::string& name, Json args = Json::object()) {
    const Command* command = set.find(name);
    if (command == nullptr) throw std::logic_error("no command " + name);
    const std::string called = "plugin:" + set.name() + "|" + name;
    if (command->reads_body) {
      const std::string body = args.dump();
      return std::get<Json>(command->run(
          Invocation{Args(called, Json::object()), Bytes(body.begin(), body.end()), {}}));
    }
    return std::get<Json>(command->run(Invocation{Args(called, std::move(args)), {}, {}}));
  }

  // The refusal text of a call that must fail, or "no refusal".
  std::string refusal(const std::string& name, Json args) {
    try {
      call(name, std::move(args));
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no refusal";
  }

  // `args` with the record's id and its version now, as a page that shows it sends them.
  Json as_shown(const RecordKind& kind, std::int64_t id, Json args = Json::object()) {
    args.update(shown(kind, id));
    return args;
  }

  // Puts fixture rows in as one write.
  void sql(const std::string& statement, const std::vector<SqlValue>& values = {}) {
    store.database().write([&](Connection& db) { execute(db, statement, values); });
  }

  // The one value a query reads.
  SqlValue select(const std::string& query) {
    return store.database().read([&](Connection& db) { return select_value(db, query); });
  }

  // {id, version} of the record as a page shows it now, for a write that acts on it.
  Json shown(const RecordKind& kind, std::int64_t id) {
    const ShownRecord now =
        store.database().read([&](Connection& db) { return shown_now(db, kind, id); });
    return {{"id", now.id}, {"version", now.version}};
  }
};

// The set that `make` builds, e.g. an area's own set ("tfsa").
template <CommandSet (*make)(DataStore&)>
class SetCommandsTest : public CommandSetTest {
 protected:
  SetCommandsTest() : CommandSetTest(make) {}
};

// The "data" set, made of the areas' commands that `adders` add.
template <auto... adders>
class DataCommandsTest : public CommandSetTest {
 protected:
  DataCommandsTest() : CommandSetTest(make_set) {}

 private:
  static CommandSet make_set(DataStore& on) {
    CommandSet made("data");
    (add(made, on, adders), ...);
    return made;
  }

  template <class Adder>
  static void add(CommandSet& made, DataStore& on, Adder adder) {
    if constexpr (std::is_invocable_v<Adder, CommandSet&>)
      adder(made);
    else
      adder(made, on);
  }
};

}  // namespace quor::testing
