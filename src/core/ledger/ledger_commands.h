#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The ledger's commands in the set "data": cards, transactions, transfers and attachment rows
// (list_accounts ... delete_document).
void add_ledger_commands(CommandSet& set, DataStore& store);

}  // namespace quor
