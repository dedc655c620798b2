#pragma once

#include "core/command/args.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_documents.h"
#include "core/ledger/ledger_transactions.h"
#include "core/store/command_json.h"  // list_json

namespace quor {

// The ledger's records as the pages receive them: column names as keys, in the table's
// column order, flags as booleans.
Json account_json(const Account& account);
Json account_with_balance_json(const AccountWithBalance& account);
Json transaction_json(const Transaction& transaction);
Json document_json(const Document& document);
// {"lastInsertId", "rowsAffected", "deletedFilePaths"}.
Json deletion_json(const Deletion& deletion);
Json paths_json(const std::vector<std::string>& paths);

// {"id", "name", "color"}.
Json card_label_json(const CardLabel& card);

}  // namespace quor
