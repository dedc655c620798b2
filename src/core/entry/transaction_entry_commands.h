#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor::finance {

class RatesClient;

// save_transaction_entry (arguments: core/entry/transaction_entry.h), whose foreign amounts
// are converted through `rates`; entry_rate (the same arguments; the rate the save converts at,
// or null); check_transaction_entry (the same arguments; the first check's text or null); and
// warn_budget_after_expense {date, accountId, category, segment ("all"), selectedAccountId
// (none)} (the warning's text or null), added to the "finance" set.
void add_transaction_entry_commands(CommandSet& set, DataStore& store, RatesClient& rates);

}  // namespace quor::finance
