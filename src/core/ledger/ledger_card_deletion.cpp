#include "core/ledger/ledger_card_deletion.h"

#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_documents.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/store/changed_rows.h"

namespace quor {
namespace {

// The card's transactions and the partner legs of its transfers.
const char* const kCardRowsWithPartners =
    "account_id = ?1 OR transfer_pair_id IN (SELECT transfer_pair_id FROM transactions"
    " WHERE account_id = ?1 AND transfer_pair_id IS NOT NULL)";

}  // namespace

std::vector<std::string> delete_account_cascade(Connection& db, std::int64_t id) {
  const std::vector<SqlValue> card = {id};
  return with_transaction(db, [&] {
    std::vector<std::string> paths = attachment_paths(db, kCardRowsWithPartners, card);
    execute(db, std::string("DELETE FROM transactions WHERE ") + kCardRowsWithPartners, card);
    execute(db, "DELETE FROM budgets WHERE account_id = ?", card);
    // An asset's link to a payment has no foreign key to let it go.
    execute(db,
            "UPDATE assets SET recurring_id = NULL WHERE recurring_id IN"
            " (SELECT id FROM recurring_transactions WHERE account_id = ?)",
            card);
    execute(db, "DELETE FROM recurring_transactions WHERE account_id = ?", card);
    execute(db, "DELETE FROM debit_orders WHERE account_id = ?", card);
    execute(db, "UPDATE savings_goals SET account_id = NULL WHERE account_id = ?", card);
    execute(db, "UPDATE tfsa_contributions SET account_id = NULL WHERE account_id = ?", card);
    // A car or a house outlives the card it was paid from.
    execute(db, "UPDATE assets SET account_id = NULL WHERE account_id = ?", card);
    require_changed(execute(db, "DELETE FROM accounts WHERE id = ?", card), kCardGone);
    return paths;
  });
}

}  // namespace quor
