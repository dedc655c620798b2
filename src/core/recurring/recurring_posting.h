#pragma once

#include "core/platform/civil_date.h"
#include "core/recurring/recurring.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Posting of recurring items. An occurrence dated D is one transaction through
// add_transaction: the item's description, category and card, and its amount made negative
// for an expense and positive otherwise. Rules that hold for every posting here:
//  1. An occurrence is never posted without its item's next due date moving past it: both
//     commit in one transaction, or neither does.
//  2. Each item's postings commit on the condition that its next due date is still the one
//     read before, so a second process (or a second run) that got there first makes this one
//     post nothing for that item.
//  3. A run posts each item's occurrences in date order up to `today` and its end date, every
//     occurrence at least one week after the one before, so its postings are bounded by the
//     days it covers.

// Posts every due occurrence of the active auto-confirm items, one item at a time, one
// transaction per item; one run at a time in the process (a second caller waits, then finds
// nothing due). Returns the items it moved, with their new next due date and `active` (an
// item that passed its end date is switched off). An item that cannot be posted (its stored
// dates are not dates, a card is gone) keeps everything as it was, is reported on the error
// stream and left out; the others go on. Throws only when the list cannot be read.
std::vector<RecurringTransaction> process_due_recurring(Connection& db, const std::string& today);

// One item's part of a run, given the item as the run read it: nullopt when it is no longer
// due as read (rule 2), else the item as it now stands.
std::optional<RecurringTransaction> post_due_occurrences(Connection& db,
                                                         const RecurringTransaction& seen,
                                                         const CivilDate& today);

// Posts the occurrence dated the item's next due date, whatever its `active`, auto-confirm and
// end date, and advances it; the item is active again unless the new date passes its end
// date. The item is taken as the page showed it (require_shown): logged, skipped or edited
// since, it is refused, writing nothing, so what is posted is the amount, card and date shown.
void confirm_recurring_now(Connection& db, const ShownRecord& shown);
// The same without posting.
void skip_recurring(Connection& db, const ShownRecord& shown);

}  // namespace quor
