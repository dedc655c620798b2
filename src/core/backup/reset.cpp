#include "core/backup/reset.h"

#include "core/backup/backup_tables.h"
#include "core/backup/bulk_settings.h"
#include "core/database/derived_tables.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_rules.h"

#include <system_error>

namespace quor {

void delete_all_data(Connection& db) {
  // The attachment rows go with their transactions, by the foreign key's cascade while it is
  // enforced, else here.
  execute(db, "DELETE FROM documents");
  for (std::string_view table : RESET_DELETE_ORDER)
    execute(db, "DELETE FROM " + std::string(table));
  settle_id_counters(db);
}

void settle_id_counters(Connection& db) {
  // The id of each table with a counter is its rowid; the two without one have no counter row.
  for (std::string_view table : BACKUP_TABLES) {
    const std::string largest = "(SELECT IFNULL(MAX(rowid), 0) FROM " + std::string(table) + ")";
    execute(db,
            "UPDATE sqlite_sequence SET seq = CASE WHEN seq >= ? THEN " + largest +
                " ELSE MAX(seq, " + largest + ") END WHERE name = ?",
            {kLargestId, std::string(table)});
  }
}

void empty_folder(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    std::filesystem::remove_all(entry->path(), ignored);
  }
}

void reset_all_data(Connection& db, const std::filesystem::path& documents) {
  const BulkRewriteSettings settings(db);
  with_transaction(db, [&] { rewrite_transactions_in_bulk(db, [&] { delete_all_data(db); }); });
  empty_folder(documents);
}

}  // namespace quor
