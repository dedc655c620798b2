#pragma once

#include "core/sqlite/connection.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quor {

// Runs `write`, a change of most of `transactions` at once (a restore, a reset), without the
// triggers that keep the derived tables (schema.h) in step row by row, then fills those tables
// once from every transaction and puts the triggers back: one fill is several times faster
// than the triggers' row-by-row upkeep, and `transactions` empties at once without them. The
// derived tables end exactly as the triggers would have left them. Call it inside a
// transaction: a failure or a crash then leaves the triggers and the tables as they were.
void rewrite_transactions_in_bulk(Connection& db, const std::function<void()>& write);

// A row that a bulk write adds, with what the kept totals read of it.
struct AddedRow {
  std::optional<std::int64_t> account_id;
  std::string_view type;
  std::optional<std::string_view> category;
  std::optional<std::string_view> store;
  std::string_view date;
  bool is_atm = false;
  bool is_fee = false;
  double amount = 0;
};

// Runs `write`, which adds exactly `rows` to the transactions (many at once, as an import
// does) and changes no other row, without those triggers; then adds the rows to the totals,
// summed here by cell, and to the search index in one statement: the triggers' upkeep costs
// several times the inserts themselves when each row is its own statement (the search index
// writes its pending entries at each statement's end). The search index's merging of its
// segments, which would follow at once, is left to the database's upkeep (upkeep.h) once the
// write has committed. Call it inside a transaction, as above.
void add_transactions_in_bulk(Connection& db, const std::vector<AddedRow>& rows,
                              const std::function<void()>& write);

// One step of the search index's merging of its segments, at most `pages` pages written;
// whether there was any to do.
bool merge_search_index(Connection& db, int pages);

}  // namespace quor
