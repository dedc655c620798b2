#pragma once

// The goal rules every page and the notifications share: what a goal has saved, how far along
// it is, whether it is reached, how many days are left and what its card link is.

#include "core/goals/savings_goals.h"
#include "core/ledger/ledger_accounts.h"
#include "core/platform/civil_date.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quor {

// "card": linked to a card among `cards`; "missing": linked to a card that is not there;
// "manual": kept by hand.
enum class GoalLink { card, missing, manual };

std::string_view goal_link_name(GoalLink link);

// The card the goal is linked to, looked up among all the cards (hidden ones included);
// nullptr for a hand-kept goal or one whose card is gone.
const AccountWithBalance* goal_card(const SavingsGoal& goal,
                                    const std::vector<AccountWithBalance>& cards);

GoalLink goal_link(const SavingsGoal& goal, const std::vector<AccountWithBalance>& cards);

// The linked card's balance (0 when the card is gone), else the amount kept by hand.
double goal_current_amount(const SavingsGoal& goal, const std::vector<AccountWithBalance>& cards);

// `current` over the target in per cent, at most 100 and without a lower bound (a card below
// zero gives a negative per cent); 0 when the target is not above 0.
double goal_progress_percent(const SavingsGoal& goal, double current);

bool goal_reached(const SavingsGoal& goal, double current);

// Whole calendar days from `today` to the target date, negative once it has passed; nullopt
// without a date or when the stored text is no date.
std::optional<long long> goal_days_left(const SavingsGoal& goal, const CivilDate& today);

// All of the above for one goal.
struct GoalStanding {
  double current = 0;
  double progress = 0;
  bool reached = false;
  std::optional<long long> days_left;
  GoalLink link = GoalLink::manual;
};

GoalStanding goal_standing(const SavingsGoal& goal, const std::vector<AccountWithBalance>& cards,
                           const CivilDate& today);

}  // namespace quor
