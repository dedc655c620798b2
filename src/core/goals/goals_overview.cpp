/*
 * Joins the goals with the cards' balances inside one read transaction, so each standing is worked
 * out from the same cards that the answer returns.
 */
#include "core/goals/goals_overview.h"

#include "core/sqlite/transaction.h"
#include "core/store/settings.h"

namespace quor {

GoalsOverview goals_overview(Connection& db, const CivilDate& today) {
  GoalsOverview out;
  with_read_transaction(db, [&] {
    out.currency = get_setting(db, "currency").value_or("ZAR");
    out.cards = list_accounts_with_balances(db);
    for (const SavingsGoal& goal : list_savings_goals(db)) {
      // Name and colour are copied into the row; both stay empty when no card is found.
      const AccountWithBalance* card = goal_card(goal, out.cards);
      out.goals.push_back({.goal = goal,
                           .standing = goal_standing(goal, out.cards, today),
                           .card_name = card ? std::optional(card->name) : std::nullopt,
                           .card_color = card ? std::optional(card->color) : std::nullopt});
    }
  });
  return out;
}

}  // namespace quor
