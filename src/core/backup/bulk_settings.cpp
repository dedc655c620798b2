/*
 * Reads the connection's cache size and foreign-key state before changing either, so that the
 * destructor can put back what was found.
 */
#include "core/backup/bulk_settings.h"

#include "core/sqlite/query.h"

#include <string>

namespace quor {

BulkRewriteSettings::BulkRewriteSettings(Connection& db)
    : db_(db),
      cache_pages_(std::get<std::int64_t>(select_value(db, "PRAGMA cache_size"))),
      keys_were_on_(std::get<std::int64_t>(select_value(db, "PRAGMA foreign_keys")) != 0) {
  // A negative size counts KiB instead of pages: 262144 KiB is 256 MiB.
  db.exec("PRAGMA cache_size = -262144");
  db.exec("PRAGMA foreign_keys = OFF");
}

BulkRewriteSettings::~BulkRewriteSettings() {
  db_.try_exec(("PRAGMA cache_size = " + std::to_string(cache_pages_)).c_str());
  if (keys_were_on_) db_.try_exec("PRAGMA foreign_keys = ON");
  db_.try_exec("PRAGMA shrink_memory");
}

}  // namespace quor
