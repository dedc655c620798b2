// The rules about dates coming up: bills, card and loyalty-point expiries, goal deadlines.
#include "core/alerts/alert_month.h"
#include "core/alerts/alert_texts.h"
#include "core/goals/goal_rules.h"

namespace quor {
namespace {

// Days until a date that is set and non-empty; nullopt otherwise or when it is no date.
std::optional<long long> days_until_set(const AlertMonth& month,
                                        const std::optional<std::string>& date) {
  // An empty text counts as no date, the same as an unset one.
  if (!date || date->empty()) return std::nullopt;
  return month.days_until(*date);
}

}  // namespace

// Bills that confirm themselves need no reminder and are skipped. There is no lower bound on the
// days, so an overdue bill stays listed until its date moves on or it is made inactive.
void add_bill_due_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const RecurringTransaction& item : in.recurring) {
    if (!item.active || item.auto_confirm) continue;
    const std::optional<long long> days = month.days_until(item.next_due_date);
    if (days && *days <= 3) out.push_back(bill_due_alert(item, *days));
  }
}

// Starts 60 days ahead and, with no lower bound, goes on after the card has expired.
void add_card_expiry_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const AccountWithBalance& card : in.cards) {
    const std::optional<long long> days = days_until_set(month, card.card_expiry_date);
    if (days && *days <= 60) out.push_back(card_expiry_alert(card, *days));
  }
}

// Without points there is nothing to lose, so the date is not even looked at.
void add_loyalty_expiry_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const AccountWithBalance& card : in.cards) {
    if (card.loyalty_points <= 0) continue;
    const std::optional<long long> days = days_until_set(month, card.points_expiry);
    if (days && *days <= 30) out.push_back(loyalty_expiry_alert(card, *days));
  }
}

// Unlike the rules above, this one stops once the date has passed: only 0 to 30 days left qualify.
void add_goal_deadline_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const SavingsGoal& goal : in.goals) {
    const std::optional<long long> days = goal_days_left(goal, month.today);
    if (!days || *days < 0 || *days > 30) continue;
    // Progress is worked out from the goal's current amount, for which the cards are passed along;
    // a goal at 100 percent or more gets no alert.
    const double progress = goal_progress_percent(goal, goal_current_amount(goal, in.cards));
    if (progress < 100) out.push_back(goal_deadline_alert(goal, *days, progress));
  }
}

}  // namespace quor
