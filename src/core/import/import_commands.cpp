/*
 * Gathers the statement, review and receipt commands into one set.
 */
#include "core/import/import_commands.h"

#include "core/receipts/receipt_commands.h"
#include "core/review/review_commands.h"
#include "core/statements/statement_commands.h"

#include <utility>

namespace quor {

CommandSet import_commands(DataStore& store, PathCheck allows_path) {
  CommandSet set("import");
  add_statement_commands(set, allows_path);
  add_review_commands(set, store);
  // Moved here because this is its last use; the statement commands needed it first.
  add_receipt_commands(set, std::move(allows_path));
  return set;
}

}  // namespace quor
