#pragma once

#include "core/command/command_set.h"
#include "core/store/database.h"

namespace quor {

// The debit orders' commands in the set "data": list_debit_orders ... mark_debit_order_debited.
void add_debit_orders_commands(CommandSet& set, DataStore& store);

}  // namespace quor
