#pragma once

#include "core/sqlite/connection.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// The goal dialog's fields as typed.
struct GoalForm {
  std::optional<ShownRecord> shown;  // the edited goal as its page showed it; none for a new one
  std::string name;
  std::string target_amount;
  std::string target_date;                 // "YYYY-MM-DD", or empty for none
  std::optional<std::int64_t> account_id;  // none: kept by hand
  std::string current_amount;              // read only while kept by hand; empty is 0
  std::optional<std::int64_t> priority;    // 1, 2, 3 or none
};

// The first failing check's message with nothing written, or the goal's id once written.
struct GoalSaved {
  std::optional<std::string> check_message;
  std::optional<std::int64_t> id;
};

// Checks, in this order: "Give this goal a name." (a blank name), "Enter a target amount
// greater than 0." (a target that is no typed amount above 0), and, while no card is linked,
// "Current amount can't be negative." (a current amount that is no typed amount; empty is 0).
// Amounts are read as core/money/money_text.h reads every money field. Then, in one
// transaction, writes the trimmed name, the target, the date, the card and the priority
// (goal_type NULL); a hand-kept goal also gets its manual amount, while an edited goal switched
// to a card keeps the one it had and a new linked goal gets 0.
// Throws (writing nothing) "Amount is too large." beyond the largest amount, "Target date must
// be a date written YYYY-MM-DD, not ..." for a date that does not exist, "Priority must be 1, 2
// or 3.", "This card no longer exists." for a linked card that is gone, and the goal's refusals
// (record_versions.h) when the edited goal is gone or was changed since its page showed it.
GoalSaved save_goal(Connection& db, const GoalForm& form);

// The inline editor of a hand-kept amount: "Enter an amount of 0 or more." for a text that is
// empty or no typed amount, else nullopt once written. Throws "Amount is too large." beyond the
// largest amount, and the goal's refusals when it is gone or was changed since it was shown.
std::optional<std::string> save_goal_progress(Connection& db, const ShownRecord& shown,
                                              const std::string& amount);

// Moves the goal `shown` to where the goal `to_id` stands in the goals' order when
// reorder_within_pinned_group allows it, and writes the new order in one transaction; answers
// whether it moved (false across the pinned boundary or when `to_id` is not there). Refused
// when the moved goal is gone or was changed since its page showed it.
bool move_goal(Connection& db, const ShownRecord& shown, std::int64_t to_id);

}  // namespace quor
