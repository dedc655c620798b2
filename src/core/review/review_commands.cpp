/*
 * Adds two import commands to a command set: one commits the reviewed rows to the store, the other
 * guesses a category from a text and works without the store.
 */
#include "core/review/review_commands.h"

#include "core/review/import_category.h"
#include "core/review/review_json.h"
#include "core/store/command_json.h"

namespace quor {

void add_review_commands(CommandSet& set, DataStore& store) {
  // A statement's rows, 10 000 of them a body of 2 MB: read from the body's text.
  set.add(store_command_reading_body(store, "commit_import", Access::write,
                                     [](const Args& call, std::string_view body) -> StoreWork {
                                       // The body is parsed here, before the work is returned, so
                                       // a malformed row is refused before any connection is used.
                                       return [rows = reviewed_rows_of_body(call, body, "rows")](
                                                  Connection& db) -> Json {
                                         return Json{{"count", commit_import(db, rows)}};
                                       };
                                     }));
  set.add("guess_import_category", Access::read, [](const Invocation& call) -> Answer {
    return guess_import_category(call.args.value_or<std::string>("text", ""));
  });
}

}  // namespace quor
