#pragma once

#include "core/sqlite/connection.h"

#include <functional>

namespace quor {

// Runs `write`, a change of most of `transactions` at once (a restore, a reset), without the
// triggers that keep the derived tables (schema.h) in step row by row, then fills those tables
// once from every transaction and puts the triggers back: one fill is several times faster
// than the triggers' row-by-row upkeep, and `transactions` empties at once without them. The
// derived tables end exactly as the triggers would have left them. Call it inside a
// transaction: a failure or a crash then leaves the triggers and the tables as they were.
void rewrite_transactions_in_bulk(Connection& db, const std::function<void()>& write);

// Runs `write`, which only adds transactions (many at once, as an import does), without those
// triggers, then adds the new rows to the derived tables in one statement each: the triggers'
// upkeep costs several times the inserts themselves when each row is its own statement (the
// search index writes its pending entries at each statement's end). The search index's
// merging of its segments, which would follow at once, is left to the database's upkeep
// (upkeep.h) once the write has committed. Call it inside a transaction, as above.
void add_transactions_in_bulk(Connection& db, const std::function<void()>& write);

// One step of the search index's merging of its segments, at most `pages` pages written;
// whether there was any to do.
bool merge_search_index(Connection& db, int pages);

}  // namespace quor
