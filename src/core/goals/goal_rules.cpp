/*
 * Works out how a savings goal stands from the goal, the cards and today's date, changing none of
 * them. goal_standing settles the current amount first, from the linked card or the hand-kept
 * value, because progress and the reached flag are both derived from it.
 */
#include "core/goals/goal_rules.h"

#include <algorithm>

namespace quor {

std::string_view goal_link_name(GoalLink link) {
  switch (link) {
    case GoalLink::card:
      return "card";
    case GoalLink::missing:
      return "missing";
    case GoalLink::manual:
      break;
  }
  return "manual";
}

const AccountWithBalance* goal_card(const SavingsGoal& goal,
                                    const std::vector<AccountWithBalance>& cards) {
  if (!goal.account_id) return nullptr;
  auto card = std::find_if(cards.begin(), cards.end(), [&goal](const AccountWithBalance& c) {
    return c.id == *goal.account_id;
  });
  // Points into `cards`, so the result is valid only while that vector lives and is not resized.
  return card == cards.end() ? nullptr : &*card;
}

GoalLink goal_link(const SavingsGoal& goal, const std::vector<AccountWithBalance>& cards) {
  if (!goal.account_id) return GoalLink::manual;
  return goal_card(goal, cards) ? GoalLink::card : GoalLink::missing;
}

double goal_current_amount(const SavingsGoal& goal, const std::vector<AccountWithBalance>& cards) {
  if (!goal.account_id) return goal.manual_amount;
  const AccountWithBalance* card = goal_card(goal, cards);
  // A lost card counts as 0; the stored manual amount is not used in its place.
  return card ? card->balance : 0;
}

double goal_progress_percent(const SavingsGoal& goal, double current) {
  // Guards the division against a target of 0 and also catches NaN.
  if (!(goal.target_amount > 0)) return 0;
  return std::min(current / goal.target_amount * 100, 100.0);
}

bool goal_reached(const SavingsGoal& goal, double current) {
  // Compares amounts, not per cent, so a target of 0 is reached at 0 while its progress stays 0.
  return current >= goal.target_amount;
}

std::optional<long long> goal_days_left(const SavingsGoal& goal, const CivilDate& today) {
  if (!goal.target_date) return std::nullopt;
  std::optional<CivilDate> target = parse_civil_date(*goal.target_date);
  if (!target) return std::nullopt;
  return day_number(*target) - day_number(today);
}

GoalStanding goal_standing(const SavingsGoal& goal, const std::vector<AccountWithBalance>& cards,
                           const CivilDate& today) {
  GoalStanding standing;
  standing.link = goal_link(goal, cards);
  standing.current = goal_current_amount(goal, cards);
  standing.progress = goal_progress_percent(goal, standing.current);
  standing.reached = goal_reached(goal, standing.current);
  standing.days_left = goal_days_left(goal, today);
  return standing;
}

}  // namespace quor
