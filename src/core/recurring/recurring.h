#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"
#include "core/store/references.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Every write below to an item the page showed takes it as shown, and refuses with
// records::recurring's texts when it is gone or was changed since (require_shown), writing
// nothing.

// What an edit of a recurring item writes. `amount` is kept as entered; the sign comes from
// `type` when an occurrence is posted. The member initialisers are the defaults of an
// argument left out.
struct RecurringEdit {
  std::string description;
  double amount = 0;
  std::string type;
  std::optional<std::string> category;
  std::optional<std::int64_t> account_id;
  std::string frequency = "monthly";
  bool auto_confirm = false;
  std::optional<std::string> end_date;
  bool is_bill = false;
  std::optional<std::string> provider;
};

// What creating one writes: an edit never moves the next due date.
struct RecurringInput : RecurringEdit {
  std::string next_due_date;
};

// One `recurring_transactions` row.
struct RecurringTransaction : RecurringInput {
  std::int64_t id = 0;
  bool active = true;
  std::optional<std::string> created_at;
  std::int64_t version = 1;
};

// Creating an item that exists already: the existing item's id, else the insert's result.
struct RecurringCreation {
  std::optional<std::int64_t> existing_id;
  ExecuteResult inserted;
};

// Every item, next due first.
std::vector<RecurringTransaction> list_recurring(Connection& db);
std::optional<RecurringTransaction> find_recurring(Connection& db, std::int64_t id);

// Creates an item unless the same one exists (description ignoring ASCII case, amount, type
// and card, the lowest id first). An inactive match takes this item's next due date and end
// date and is activated, so re-activating it never posts occurrences from before; an active
// match is left as it is. Throws the date or number refusal, writing nothing.
RecurringCreation create_recurring(Connection& db, const RecurringInput& input);
// Rewrites every column but the next due date and `active`; a card that is gone is refused with
// kCardGone.
ExecuteResult update_recurring(Connection& db, const ShownRecord& shown, const RecurringEdit& edit);
// Pauses or resumes. Resuming a paused item moves its next due date to its first occurrence
// on or after `today`, posting nothing, so a pause never turns into a burst of back-postings.
ExecuteResult set_recurring_active(Connection& db, const ShownRecord& shown, bool active,
                                   const std::string& today);
// Deletes the item; the transactions posted from it stay.
ExecuteResult delete_recurring(Connection& db, const ShownRecord& shown);

}  // namespace quor
