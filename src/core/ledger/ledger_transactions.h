#pragma once

#include "core/ledger/ledger_documents.h"
#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"
#include "core/store/references.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// What an edit of a transaction writes. The member initialisers are the defaults of an
// argument left out; nullopt is stored as NULL. `amount` is stored as given, already signed
// (income positive, expense negative).
struct TransactionEdit {
  std::string date;
  std::string description;
  double amount = 0;
  std::string type;
  std::optional<std::string> category = "Other";
  std::optional<std::int64_t> account_id;
  double tax_amount = 0;
  double shipping_amount = 0;
  std::optional<std::string> original_currency;
  std::optional<double> original_amount;
  std::optional<double> exchange_rate;
  std::optional<std::string> store;
  bool is_atm = false;
  bool is_fee = false;
  std::optional<double> quantity;
  std::optional<std::string> line_note;
  std::optional<std::string> payment_method;
  double points_used = 0;
};

// What adding a transaction writes: an edit never changes the points earned.
struct TransactionInput : TransactionEdit {
  double points_earned = 0;
};

// One `transactions` row. `transfer_pair_id` is the key shared by the two legs of a transfer;
// `version` moves on with every change of the row (record_versions.h).
struct Transaction : TransactionInput {
  std::int64_t id = 0;
  std::optional<std::string> transfer_pair_id;
  std::optional<std::string> created_at;
  std::int64_t version = 1;
};

// A field applies only when it is present and not empty or 0.
struct TransactionFilter {
  std::optional<std::int64_t> account_id;
  std::optional<std::string> type;
  std::optional<std::string> from;
  std::optional<std::string> to;
  // Matched anywhere in the description, ASCII case ignored; "%" and "_" act as wildcards.
  std::optional<std::string> search;
};

// The columns of a transaction in the order read_transaction reads them, each prefixed with
// `table` ("t." for a query that names the table t); a query's own columns follow them, the
// first at index kTransactionColumnCount.
std::string transaction_columns(std::string_view table = "");
inline constexpr int kTransactionColumnCount = 23;
// The transaction in the first columns of a row of transaction_columns().
Transaction read_transaction(const Statement& row);

// Every transaction, newest date first, then newest id.
std::vector<Transaction> list_transactions(Connection& db);
// One page of the filtered list in the same order; no limit means every row from `offset`.
std::vector<Transaction> list_transactions_page(Connection& db, std::optional<std::int64_t> limit,
                                                std::int64_t offset,
                                                const TransactionFilter& filter);
// The categories in use, each once, in no particular order; rows without one add none.
std::vector<std::string> list_transaction_categories(Connection& db);

// A bulk delete whose rows, each as shown, are no longer in the list it was asked from.
inline constexpr const char* kTransactionsChanged =
    "These transactions no longer exist or were changed; the list is refreshed.";

// Inserts the row and moves its loyalty net onto its card, as one unit; lastInsertId is the
// new row's id. Throws "<field> must be a finite number" or the date refusal, writing nothing.
ExecuteResult add_transaction(Connection& db, const TransactionInput& input);
// Adds every row as add_transaction does, checking them all first, in one transaction without
// a savepoint per row (each would write its own statement journal).
void add_transactions(Connection& db, const std::vector<TransactionInput>& inputs);
// The edits and deletions below act on rows as their page showed them: each is refused with
// the row's "no longer exists" or "was changed" text (records::transaction) when the store has
// moved on from the version shown, before anything changes.

// Rewrites every column but the points earned. On the same card the points move once by the
// change of net (an edit of the description moves none); onto another card the old card loses
// the old net and the new card gains the new one.
ExecuteResult update_transaction(Connection& db, const ShownRecord& shown,
                                 const TransactionEdit& edit);
// Deletes the row, taking its net off its card; a transfer leg takes its partner with it.
Deletion delete_transaction(Connection& db, const ShownRecord& shown);
// Deletes the listed rows and the partners of listed transfer legs, taking each card's summed
// net off once; nullopt for an empty list. Every listed row must be there as shown.
std::optional<Deletion> delete_transactions(Connection& db, const std::vector<ShownRecord>& rows);

}  // namespace quor
