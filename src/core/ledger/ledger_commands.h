#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The ledger's commands in the set "data": cards, transactions, transfers and attachment rows
// (list_accounts ... delete_document). Every record they answer carries its `version`, and every
// command that changes or deletes a card, a transaction, a transfer leg or an attachment row
// takes the {"id", "version"} its page showed (a bulk delete a list of them under "rows").
void add_ledger_commands(CommandSet& set, DataStore& store);

}  // namespace quor
