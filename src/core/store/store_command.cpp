/*
 * Wraps an area's operation as a command: arguments are read first, then the work runs on the
 * store as a read or a transactional write.
 */
#include "core/store/store_command.h"

namespace quor {

namespace {

Json run_work(DataStore& store, Access access, const StoreWork& work) {
  Database& database = store.database();
  if (access == Access::read) return database.read(work);
  return database.write([&work](Connection& connection) {
    Json answer = work(connection);
    // Checked inside the transaction, so a throw here also undoes what the work wrote.
    require_finite_answer(answer);
    return answer;
  });
}

}  // namespace

Command store_command(DataStore& store, std::string name, Access access, StoreOperation operation) {
  auto run = [&store, access, operation = std::move(operation)](const Invocation& call) -> Answer {
    return run_work(store, access, operation(call.args));
  };
  return Command{std::move(name), access, std::move(run)};
}

Command store_command_reading_body(DataStore& store, std::string name, Access access,
                                   BodyOperation operation) {
  auto run = [&store, access, operation = std::move(operation)](const Invocation& call) -> Answer {
    // A view of the call's own bytes, not a copy, so work that runs later must not outlive the
    // call with it.
    const std::string_view body(reinterpret_cast<const char*>(call.body.data()), call.body.size());
    return run_work(store, access, operation(call.args, body));
  };
  return Command{std::move(name), access, std::move(run), true};
}

}  // namespace quor
