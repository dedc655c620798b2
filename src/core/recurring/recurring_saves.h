#pragma once

#include "core/sqlite/connection.h"
#include "core/store/check_message.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// The recurring manager's edit view, saved from what it holds.
struct RecurringEditForm {
  ShownRecord shown;        // the item as the view was filled from it
  std::string description;  // stored as typed
  std::string amount;       // as typed
  std::string type;         // "income" or "expense"
  std::string category;     // empty: "Other"
  std::optional<std::int64_t> account_id;
  std::string frequency = "monthly";
  bool auto_confirm = false;
  std::string end_date;  // empty: none
  bool is_bill = false;  // kept for an expense only
  std::string provider;  // trimmed; blank: none, whatever the type
};

// Checks, in order: a description that is not blank ("Please enter a description."), an amount
// that is a typed amount above 0 ("Enter an amount greater than 0.", or "Amount is too large."
// beyond the largest amount). Then update_recurring, which leaves the next due date and the
// active flag as they are, and refuses an item gone or changed since it was shown, and a card
// that is gone.
CheckMessage save_recurring_edit(Connection& db, const RecurringEditForm& form);

}  // namespace quor
