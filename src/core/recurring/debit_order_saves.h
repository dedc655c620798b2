#pragma once

#include "core/sqlite/connection.h"
#include "core/store/check_message.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// The debit-order dialog, saved from what it holds.
struct DebitOrderForm {
  std::optional<ShownRecord> shown;  // the order edited as the dialog was filled; none if new
  std::string name;
  std::optional<std::int64_t> account_id;
  std::string amount;        // as typed
  std::string payee;         // trimmed; blank: none
  std::string day_of_month;  // as typed
  std::string category;      // empty: none
  std::string notes;         // trimmed; blank: none
  bool is_active = true;     // an edit's; a new order is always active
};

// Checks, in order: a name that is not blank ("Name is required"), a card chosen ("Choose a
// card"), an amount that is a typed amount above 0 ("Enter an amount greater than 0", or "Amount
// is too large." beyond the largest amount), a day that is a whole number from 1 to 31 ("Day of
// month must be between 1 and 31"). Then creates the order with its texts trimmed (next run from
// `today`), or rewrites it as shown (update_debit_order); a chosen card that is gone meanwhile
// is refused with "This card no longer exists.".
CheckMessage save_debit_order(Connection& db, const DebitOrderForm& form, const std::string& today);

}  // namespace quor
