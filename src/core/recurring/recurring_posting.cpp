/*
 * Turns occurrences of recurring items into ledger transactions and moves the items on to their
 * next due date. The automatic run catches up all missed occurrences of self-logging items, while
 * confirming and skipping handle one occurrence by hand. Both paths post and move inside one
 * transaction, so a failure in either step undoes both.
 */
#include "core/recurring/recurring_posting.h"

#include "core/ledger/ledger_transactions.h"
#include "core/recurring/recurring_dates.h"
#include "core/sqlite/transaction.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace quor {
namespace {

void post_occurrence(Connection& db, const RecurringTransaction& item, const CivilDate& date) {
  TransactionInput input;
  input.date = format_civil_date(date);
  input.description = item.description;
  // The type decides the sign, whatever sign the item holds: an expense of 100 posts -100, any
  // other type +100.
  input.amount = item.type == "expense" ? -std::fabs(item.amount) : std::fabs(item.amount);
  input.type = item.type;
  input.category = item.category;
  input.account_id = item.account_id;
  add_transaction(db, input);
}

// No end date means the item runs on; a stored text that is no date throws, so the item is not
// treated as endless.
std::optional<CivilDate> end_of(const RecurringTransaction& item) {
  if (!item.end_date) return std::nullopt;
  return require_civil_date(*item.end_date, "End date");
}

// Moves the item to `due`, only while its next due date is still `was`.
void move_due_date(Connection& db, const RecurringTransaction& item, const std::string& was,
                   const CivilDate& due, bool active) {
  const ExecuteResult moved =
      execute(db,
              "UPDATE recurring_transactions SET next_due_date = ?, active = ?"
              " WHERE id = ? AND next_due_date = ?",
              {format_civil_date(due), std::int64_t{active ? 1 : 0}, item.id, was});
  // Throwing here rolls back the caller's transaction, including occurrences already added, so
  // none is posted twice.
  if (moved.rows_affected != 1)
    throw std::runtime_error("The recurring item \"" + item.description +
                             "\" changed while it was being posted; nothing was posted.");
}

// Confirming and skipping: one occurrence by hand, posted or not, and only the occurrence the
// user saw: a second window, a double press, an edit or a run of the automatic posting that
// moved the item first makes this press refuse rather than act on what the user never saw.
void advance_by_hand(Connection& db, const ShownRecord& shown, bool post) {
  with_transaction(db, [&] {
    // Must come before the lookup, whose result is dereferenced on the strength of this check.
    require_shown(db, records::recurring, shown);
    const RecurringTransaction item = *find_recurring(db, shown.id);
    const CivilDate due = require_civil_date(item.next_due_date, "Next due date");
    const std::optional<CivilDate> end = end_of(item);
    if (post) post_occurrence(db, item, due);
    const CivilDate next = advance_due_date(due, item.frequency);
    // The item stays active while the next date is on or before the end date: with an end of 31
    // March, handling a monthly 31 March gives 30 April and switches it off.
    move_due_date(db, item, item.next_due_date, next, !(end && next > *end));
  });
}

}  // namespace

std::optional<RecurringTransaction> post_due_occurrences(Connection& db,
                                                         const RecurringTransaction& seen,
                                                         const CivilDate& today) {
  return with_transaction(db, [&]() -> std::optional<RecurringTransaction> {
    std::optional<RecurringTransaction> item = find_recurring(db, seen.id);
    // The item was listed outside this transaction, so it is read again and left alone if it has
    // since been deleted, moved, paused or set to manual.
    if (!item || item->next_due_date != seen.next_due_date || !item->active || !item->auto_confirm)
      return std::nullopt;
    CivilDate due = require_civil_date(item->next_due_date, "Next due date");
    const std::optional<CivilDate> end = end_of(*item);
    bool still_active = true;
    while (due <= today && still_active) {
      // Matters on the first pass, when the stored date is already past the end: nothing is
      // posted, the date stays and the item is switched off.
      if (end && due > *end) {
        still_active = false;
        break;
      }
      post_occurrence(db, *item, due);
      due = advance_due_date(due, item->frequency);
      // An occurrence on the end date itself is still posted. With a monthly item due 31 January
      // and an end of 28 February, both dates post, then 28 March switches it off.
      if (end && due > *end) still_active = false;
    }
    move_due_date(db, *item, seen.next_due_date, due, still_active);
    item->next_due_date = format_civil_date(due);
    item->active = still_active;
    return item;
  });
}

std::vector<RecurringTransaction> process_due_recurring(Connection& db, const std::string& today) {
  // Runs within this process take turns, so a waiting run lists the items after the earlier one
  // has moved them.
  static std::mutex one_run;
  std::lock_guard run(one_run);
  const CivilDate today_date = require_civil_date(today, "Today");
  std::vector<RecurringTransaction> processed;
  for (const RecurringTransaction& item : list_recurring(db)) {
    if (!item.active || !item.auto_confirm || item.next_due_date > today) continue;
    // A failing item is logged and left out of the result, and the loop goes on with the rest.
    try {
      if (auto moved = post_due_occurrences(db, item, today_date)) processed.push_back(*moved);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Recurring item %lld was not posted: %s\n",
                   static_cast<long long>(item.id), e.what());
    }
  }
  return processed;
}

void confirm_recurring_now(Connection& db, const ShownRecord& shown) {
  advance_by_hand(db, shown, true);
}

void skip_recurring(Connection& db, const ShownRecord& shown) {
  advance_by_hand(db, shown, false);
}

}  // namespace quor
