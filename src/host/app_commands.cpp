/*
 * Registers three read commands that answer fixed text. Each value is copied into its command, so
 * the record need not outlive the set.
 */
#include "host/app_commands.h"

namespace quor {

CommandSet app_commands(const config::ApplicationRecord& record) {
  auto answer = [](std::string value) {
    return [value](const Invocation&) -> Answer { return Json(value); };
  };
  CommandSet set("app");
  set.add("name", Access::read, answer(record.identity.product_name));
  set.add("version", Access::read, answer(record.identity.version));
  set.add("identifier", Access::read, answer(record.identity.identifier));
  return set;
}

}  // namespace quor
