#pragma once

#include "core/sqlite/connection.h"

#include <cstdint>

namespace quor {

// Settings of the connection for the length of a restore or a reset, set back after it
// whatever happens: the enforcement of foreign keys is off (it can only change outside a
// transaction; a DELETE without WHERE then empties each table at once instead of row by row,
// keeping every index up to date: 9.7 s for a reset of 1 000 000 transactions), and the page
// cache is large enough to hold a large ledger's changes until the commit. The caller stands in
// for the foreign keys: it empties every table that names another, or checks the references
// before it commits. On leaving, SQLite's spare memory is handed back.
class BulkRewriteSettings {
 public:
  explicit BulkRewriteSettings(Connection& db);
  ~BulkRewriteSettings();
  BulkRewriteSettings(const BulkRewriteSettings&) = delete;
  BulkRewriteSettings& operator=(const BulkRewriteSettings&) = delete;

 private:
  Connection& db_;
  std::int64_t cache_pages_;
  bool keys_were_on_;
};

}  // namespace quor
