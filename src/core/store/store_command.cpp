#include "core/store/store_command.h"

namespace quor {

Command store_command(DataStore& store, std::string name, Access access, StoreOperation operation) {
  auto run = [&store, access, operation = std::move(operation)](const Invocation& call) -> Answer {
    StoreWork work = operation(call.args);
    Database& database = store.database();
    if (access == Access::read) return database.read(work);
    return database.write([&work](Connection& connection) {
      Json answer = work(connection);
      require_finite_answer(answer);
      return answer;
    });
  };
  return Command{std::move(name), access, std::move(run)};
}

}  // namespace quor
