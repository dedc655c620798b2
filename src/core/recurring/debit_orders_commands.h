#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"
#include "core/recurring/debit_orders.h"

namespace quor {

// A `debit_orders` row with its column names.
Json debit_order_json(const DebitOrder& d);

// The debit orders' commands in the set "data": list_debit_orders ... mark_debit_order_debited,
// and the debit-orders page's debit_orders_overview and save_debit_order.
void add_debit_orders_commands(CommandSet& set, DataStore& store);

}  // namespace quor
