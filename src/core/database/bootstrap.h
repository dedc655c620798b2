#pragma once

#include "core/sqlite/connection.h"

namespace quor {

// Brings the file's schema up to date and seeds the defaults: the 20 tables with their
// missing columns, the rebuild of an old `budgets`, the currency and first-card seeds, the
// 14 indexes and the two tables derived from `transactions` with their triggers. All of it is one
// transaction: on failure it throws and the file is as before.
void bootstrap_schema(Connection& connection);

}  // namespace quor
