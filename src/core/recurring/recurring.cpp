/*
 * Stores the recurring items and keeps their next due dates in step with pausing and resuming.
 * Writes check their values or date first, then open a transaction in which the shown record or
 * the card is verified before anything changes. Reads go through one column list and one row
 * reader. Creating looks for an equal item first and may revive it instead of inserting.
 */
#include "core/recurring/recurring.h"

#include "core/ledger/ledger_accounts.h"
#include "core/recurring/recurring_dates.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"

namespace quor {
namespace {

// The column order is tied to the indexes in read_item, and the callers append their own WHERE or
// ORDER BY.
const char* const kSelect =
    "SELECT id, description, amount, type, category, account_id, frequency, next_due_date,"
    " end_date, auto_confirm, active, is_bill, provider, created_at, version"
    " FROM recurring_transactions";

// Columns are read by position, so one inserted in the middle of kSelect shifts every index after
// it.
RecurringTransaction read_item(const Statement& row) {
  RecurringTransaction item;
  item.id = row.column_integer(0);
  item.description = row.column_text(1);
  item.amount = row.column_real(2);
  item.type = row.column_text(3);
  item.category = text_or_null(row, 4);
  item.account_id = integer_or_null(row, 5);
  item.frequency = row.column_text(6);
  item.next_due_date = row.column_text(7);
  item.end_date = text_or_null(row, 8);
  item.auto_confirm = flag(row, 9);
  item.active = flag(row, 10);
  item.is_bill = flag(row, 11);
  item.provider = text_or_null(row, 12);
  item.created_at = text_or_null(row, 13);
  item.version = row.column_integer(14);
  return item;
}

// Shared by create and update. The next due date is not among these because an edit does not carry
// one; create_recurring checks it separately.
void check(const RecurringEdit& edit) {
  require_stored(rule_of("recurring_transactions", "description"), edit.description);
  require_stored(rule_of("recurring_transactions", "amount"), edit.amount);
  require_stored(rule_of("recurring_transactions", "type"), edit.type);
  require_stored(rule_of("recurring_transactions", "category"), edit.category);
  require_stored(rule_of("recurring_transactions", "account_id"), edit.account_id);
  require_stored(rule_of("recurring_transactions", "frequency"), edit.frequency);
  require_stored(rule_of("recurring_transactions", "end_date"), edit.end_date);
  require_stored(rule_of("recurring_transactions", "provider"), edit.provider);
}

SqlValue flag_value(bool value) {
  return std::int64_t{value ? 1 : 0};
}

}  // namespace

std::vector<RecurringTransaction> list_recurring(Connection& db) {
  std::vector<RecurringTransaction> items;
  // The id settles equal due dates, so the list keeps one order between reads.
  for_each_row(db, std::string(kSelect) + " ORDER BY next_due_date ASC, id ASC", {},
               [&](const Statement& row) { items.push_back(read_item(row)); });
  return items;
}

// Stays nullopt when no row has this id.
std::optional<RecurringTransaction> find_recurring(Connection& db, std::int64_t id) {
  std::optional<RecurringTransaction> item;
  for_each_row(db, std::string(kSelect) + " WHERE id = ?", {id},
               [&](const Statement& row) { item = read_item(row); });
  return item;
}

RecurringCreation create_recurring(Connection& db, const RecurringInput& input) {
  check(input);
  require_stored(rule_of("recurring_transactions", "next_due_date"), input.next_due_date);
  // The search for an equal item and the write that depends on it belong to one transaction.
  return with_transaction(db, [&] {
    require_reference(db, rule_of("recurring_transactions", "account_id"), input.account_id);
    RecurringCreation creation;
    bool active = true;
    // `IS` matches null with null, so two items without a card count as the same, which `=` would
    // not do. The amount must be equal exactly: 100 and 100.01 are different items.
    for_each_row(db,
                 "SELECT id, active FROM recurring_transactions WHERE lower(description) ="
                 " lower(?) AND amount = ? AND type = ? AND account_id IS ? ORDER BY id LIMIT 1",
                 {input.description, input.amount, input.type, nullable(input.account_id)},
                 [&](const Statement& row) {
                   creation.existing_id = row.column_integer(0);
                   active = flag(row, 1);
                 });
    // With a match, `inserted` keeps its initial value and the caller goes by existing_id.
    // Reviving changes the two dates and the flag; the other columns keep what the old item had.
    if (creation.existing_id) {
      if (!active)
        execute(db,
                "UPDATE recurring_transactions SET next_due_date = ?, end_date = ?, active = 1"
                " WHERE id = ?",
                {input.next_due_date, nullable(input.end_date), *creation.existing_id});
      return creation;
    }
    creation.inserted = execute(
        db,
        "INSERT INTO recurring_transactions (description, amount, type, category, account_id,"
        " frequency, next_due_date, end_date, auto_confirm, active, is_bill, provider)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)",
        {input.description, input.amount, input.type, nullable(input.category),
         nullable(input.account_id), input.frequency, input.next_due_date, nullable(input.end_date),
         flag_value(input.auto_confirm), flag_value(input.is_bill), nullable(input.provider)});
    return creation;
  });
}

ExecuteResult update_recurring(Connection& db, const ShownRecord& shown,
                               const RecurringEdit& edit) {
  // Values are checked before the transaction opens, so a bad one is refused without touching the
  // database.
  check(edit);
  return with_transaction(db, [&] {
    // Comes before the card check, so an item that is gone or changed is reported first.
    require_shown(db, records::recurring, shown);
    require_reference(db, rule_of("recurring_transactions", "account_id"), edit.account_id);
    return execute(
        db,
        "UPDATE recurring_transactions SET description = ?, amount = ?, type = ?,"
        " category = ?, account_id = ?, frequency = ?, auto_confirm = ?, end_date = ?,"
        " is_bill = ?, provider = ? WHERE id = ?",
        {edit.description, edit.amount, edit.type, nullable(edit.category),
         nullable(edit.account_id), edit.frequency, flag_value(edit.auto_confirm),
         nullable(edit.end_date), flag_value(edit.is_bill), nullable(edit.provider), shown.id});
  });
}

ExecuteResult set_recurring_active(Connection& db, const ShownRecord& shown, bool active,
                                   const std::string& today) {
  // Parsed for a pause as well, so an invalid date is refused whichever way the flag goes.
  const CivilDate today_date = require_civil_date(today, "Today");
  return with_transaction(db, [&] {
    require_shown(db, records::recurring, shown);
    // There is a row to dereference because require_shown has just refused an id without one, in
    // the same transaction.
    const RecurringTransaction item = *find_recurring(db, shown.id);
    // Pausing, or resuming an item already active, leaves the due date alone, so occurrences still
    // due on an active item are not skipped.
    if (!active || item.active)
      return execute(db, "UPDATE recurring_transactions SET active = ? WHERE id = ?",
                     {flag_value(active), shown.id});
    // Steps one period at a time until the date is no longer past: a monthly item due 10 January
    // and resumed on 15 March goes to 10 February, 10 March and then 10 April. A date equal to
    // today or later stays as it is.
    CivilDate due = require_civil_date(item.next_due_date, "Next due date");
    while (due < today_date) due = advance_due_date(due, item.frequency);
    return execute(db,
                   "UPDATE recurring_transactions SET active = 1, next_due_date = ? WHERE id = ?",
                   {format_civil_date(due), shown.id});
  });
}

ExecuteResult delete_recurring(Connection& db, const ShownRecord& shown) {
  // The links are cleared and the item deleted in one transaction, so an asset does not lose its
  // link while the item remains.
  return with_transaction(db, [&] {
    require_shown(db, records::recurring, shown);
    // An asset's link to its payment has no foreign key to let it go.
    execute(db, "UPDATE assets SET recurring_id = NULL WHERE recurring_id = ?", {shown.id});
    return execute(db, "DELETE FROM recurring_transactions WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
