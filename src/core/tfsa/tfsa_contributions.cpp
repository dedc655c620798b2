/*
 * Reads and writes the tfsa_contributions table. The typed form is parsed first and then goes
 * through the same insert as the plain add, so both meet the same column rules. Deletes compare
 * the rows with what the page showed inside the transaction that removes them, and a mismatch
 * throws, which undoes the whole delete.
 */
#include "core/tfsa/tfsa_contributions.h"
#include "core/money/money_text.h"

#include "core/entry/transaction_entry.h"
#include "core/ledger/ledger_accounts.h"
#include "core/platform/civil_date.h"
#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"

#include <stdexcept>

namespace quor {

std::vector<TfsaContribution> list_tfsa_contributions(Connection& connection) {
  return read_records<TfsaContribution>(
      connection,
      "SELECT id, version, date, amount, description, account_id, created_at"
      " FROM tfsa_contributions ORDER BY date DESC, id DESC",
      {}, [](RowReader& row) {
        // Braced initialisers run left to right, so each read takes the next column of the SELECT.
        // Reordering the columns or the fields alone would put values in the wrong place.
        return TfsaContribution{.id = row.integer(),
                                .version = row.integer(),
                                .date = row.text(),
                                .amount = row.real(),
                                .description = row.optional_text(),
                                .account_id = row.optional_integer(),
                                .created_at = row.optional_text()};
      });
}

void add_tfsa_contribution(Connection& connection, const std::string& date, double amount,
                           const std::optional<std::string>& description,
                           std::optional<std::int64_t> account_id) {
  require_stored(rule_of("tfsa_contributions", "date"), date);
  require_stored(rule_of("tfsa_contributions", "amount"), amount);
  require_stored(rule_of("tfsa_contributions", "description"), description);
  // The account check shares a transaction with the insert, so the account cannot disappear
  // between the two.
  with_transaction(connection, [&] {
    require_reference(connection, rule_of("tfsa_contributions", "account_id"), account_id);
    execute(connection,
            "INSERT INTO tfsa_contributions (date, amount, description, account_id)"
            " VALUES (?, ?, ?, ?)",
            {date, amount, nullable(description), nullable(account_id)});
  });
}

LoggedContribution log_tfsa_contribution(Connection& connection, const ContributionForm& form) {
  // The amount is checked before the date, so when both are bad the amount's message is the
  // answer.
  std::optional<double> amount = parse_positive_amount(form.amount);
  if (!amount) return {.check_message = "Enter a valid contribution amount", .amount = {}};
  if (!parse_civil_date(form.date))
    return {.check_message = "Enter a valid contribution date", .amount = {}};
  // The parsed date served as a check; the text itself is stored. A blank description is stored as
  // "", not NULL.
  add_tfsa_contribution(connection, form.date, *amount, form.description, form.account_id);
  return {.check_message = std::nullopt, .amount = amount};
}

void delete_tfsa_contribution(Connection& connection, const ShownRecord& shown) {
  with_transaction(connection, [&] {
    // Once the version has matched, deleting by id is enough, because both statements run in one
    // transaction.
    require_shown(connection, records::tfsa_contribution, shown);
    execute(connection, "DELETE FROM tfsa_contributions WHERE id = ?", {shown.id});
  });
}

void delete_all_tfsa_contributions(Connection& connection, const std::vector<ShownRecord>& shown) {
  with_transaction(connection, [&] {
    for (const ShownRecord& contribution : shown)
      require_shown(connection, records::tfsa_contribution, contribution);
    // The loop above cannot notice a row the page never showed; the count can. With one row shown
    // and two in the table, the DELETE removes 2, which is not 1, and the throw brings both back.
    if (execute(connection, "DELETE FROM tfsa_contributions").rows_affected !=
        static_cast<std::int64_t>(shown.size()))
      throw std::runtime_error(records::tfsa_contribution.changed);
  });
}

}  // namespace quor
