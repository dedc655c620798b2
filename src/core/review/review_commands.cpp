#include "core/review/review_commands.h"

#include "core/review/import_category.h"
#include "core/review/review_json.h"
#include "core/store/command_json.h"

namespace quor {

void add_review_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(
      store, "commit_import", Access::write,
      [](const Args& args) { return reviewed_rows_arg(args, "rows"); },
      [](Connection& db, const std::vector<ReviewedRow>& rows) -> Json {
        return Json{{"count", commit_import(db, rows)}};
      }));
  set.add("guess_import_category", Access::read, [](const Invocation& call) -> Answer {
    return guess_import_category(call.args.value_or<std::string>("text", ""));
  });
}

}  // namespace quor
