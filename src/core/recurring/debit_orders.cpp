/*
 * Reads and writes the debit_orders rows and keeps each order's next run in step with its day of
 * the month. Creating and editing share next_run, which checks the values and computes the date
 * before a transaction opens; the card and the shown record are then checked inside the
 * transaction that writes. Marking an order debited moves its dates and posts an expense in one
 * transaction, so the schedule and the ledger change together.
 */
#include "core/recurring/debit_orders.h"

#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/recurring/debit_order_status.h"
#include "core/recurring/recurring_dates.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

// read_order picks these columns by position, so a column added, removed or moved here must be
// matched by the indexes there.
const char* const kSelect =
    "SELECT id, name, account_id, amount, payee, day_of_month, category, notes, is_active,"
    " last_debited, next_debit, created_at, version FROM debit_orders";

DebitOrder read_order(const Statement& row) {
  DebitOrder order;
  order.id = row.column_integer(0);
  order.name = row.column_text(1);
  order.account_id = row.column_integer(2);
  order.amount = row.column_real(3);
  order.payee = text_or_null(row, 4);
  order.day_of_month = row.column_integer(5);
  order.category = text_or_null(row, 6);
  order.notes = text_or_null(row, 7);
  order.is_active = flag(row, 8);
  order.last_debited = text_or_null(row, 9);
  order.next_debit = text_or_null(row, 10);
  order.created_at = text_or_null(row, 11);
  order.version = row.column_integer(12);
  return order;
}

// The next run on or after `from`, checking what is saved with it.
std::string next_run(const DebitOrderInput& order, const std::string& from) {
  // These checks come before the date is computed, so the day of the month has passed its rule by
  // the time next_debit_date uses it.
  require_stored(rule_of("debit_orders", "name"), order.name);
  require_stored(rule_of("debit_orders", "account_id"), order.account_id);
  require_stored(rule_of("debit_orders", "amount"), order.amount);
  require_stored(rule_of("debit_orders", "payee"), order.payee);
  require_stored(rule_of("debit_orders", "day_of_month"), order.day_of_month);
  require_stored(rule_of("debit_orders", "category"), order.category);
  require_stored(rule_of("debit_orders", "notes"), order.notes);
  return format_civil_date(next_debit_date(order.day_of_month, require_civil_date(from, "Today")));
}

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  // Text of blanks alone has no first character to keep, and passing npos to substr would throw.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::vector<DebitOrder> list_debit_orders(Connection& db) {
  std::vector<DebitOrder> orders;
  // is_active is stored as 1 or 0, so descending order puts active orders first; the id settles
  // ties between equal names and keeps the order stable.
  for_each_row(
      db, std::string(kSelect) + " ORDER BY is_active DESC, day_of_month ASC, name ASC, id ASC", {},
      [&](const Statement& row) { orders.push_back(read_order(row)); });
  return orders;
}

ExecuteResult create_debit_order(Connection& db, const DebitOrderInput& order,
                                 const std::string& today) {
  const std::string next = next_run(order, today);
  return with_transaction(db, [&] {
    // Checked in the same transaction as the insert, so the card is looked up together with the
    // write that refers to it.
    require_reference(db, rule_of("debit_orders", "account_id"), order.account_id);
    return execute(db,
                   "INSERT INTO debit_orders (name, account_id, amount, payee, day_of_month,"
                   " category, notes, is_active, next_debit) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)",
                   {order.name, order.account_id, order.amount, nullable(order.payee),
                    order.day_of_month, nullable(order.category), nullable(order.notes), next});
  });
}

ExecuteResult update_debit_order(Connection& db, const ShownRecord& shown,
                                 const DebitOrderInput& order, bool is_active,
                                 const std::string& today) {
  // The run is recomputed on every edit, even one that changes only the name. An order for day 5
  // with a stored run of 5 March, edited on 10 March, moves to 5 April and is no longer overdue.
  const std::string next = next_run(order, today);
  return with_transaction(db, [&] {
    require_shown(db, records::debit_order, shown);
    require_reference(db, rule_of("debit_orders", "account_id"), order.account_id);
    return execute(db,
                   "UPDATE debit_orders SET name = ?, account_id = ?, amount = ?, payee = ?,"
                   " day_of_month = ?, category = ?, notes = ?, is_active = ?, next_debit = ?"
                   " WHERE id = ?",
                   {order.name, order.account_id, order.amount, nullable(order.payee),
                    order.day_of_month, nullable(order.category), nullable(order.notes),
                    std::int64_t{is_active ? 1 : 0}, next, shown.id});
  });
}

ExecuteResult delete_debit_order(Connection& db, const ShownRecord& shown) {
  return with_transaction(db, [&] {
    require_shown(db, records::debit_order, shown);
    return execute(db, "DELETE FROM debit_orders WHERE id = ?", {shown.id});
  });
}

void mark_debit_order_debited(Connection& db, const ShownRecord& shown, const std::string& today) {
  const CivilDate day = require_civil_date(today, "Today");
  with_transaction(db, [&] {
    require_shown(db, records::debit_order, shown);
    DebitOrder order;
    // Read again after require_shown has accepted the record, so the amount, card and dates used
    // below come from the row itself and not from the caller.
    for_each_row(db, std::string(kSelect) + " WHERE id = ?", {shown.id},
                 [&](const Statement& row) { order = read_order(row); });
    const CivilDate run = effective_next_debit(order, day);
    // Starting one day after the later date keeps the settled run from being chosen again. For day
    // 25, marking the 25 March run early on 20 March searches from 26 March and gives 25 April.
    // Marking it late on 26 April searches from 27 April and gives 25 May, so the April run is
    // passed over.
    const CivilDate next = next_debit_date(order.day_of_month, add_days(std::max(day, run), 1));
    execute(db, "UPDATE debit_orders SET last_debited = ?, next_debit = ? WHERE id = ?",
            {today, format_civil_date(next), shown.id});
    TransactionInput expense;
    expense.date = today;
    // A payee of blanks alone would leave the expense without a description.
    const std::string payee = order.payee ? trimmed(*order.payee) : "";
    expense.description = payee.empty() ? order.name : payee;
    // Expenses are posted as negative amounts; taking the absolute value first gives the same
    // result whichever sign the row holds.
    expense.amount = -std::fabs(order.amount);
    expense.type = "expense";
    expense.category = order.category.value_or("Other");
    expense.account_id = order.account_id;
    // Posted last but within the transaction, so a refusal here also undoes the dates written
    // above.
    add_transaction(db, expense);
  });
}

}  // namespace quor
