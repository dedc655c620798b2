/*
 * Runs the goal rules on small hand-built cards and goals: amounts and link through goal_standing,
 * remaining days through goal_days_left. The helpers set just the fields the cases vary and leave
 * the rest at their defaults.
 */
#include "core/goals/goal_rules.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

AccountWithBalance card(std::int64_t id, double balance, bool hidden = false) {
  AccountWithBalance c;
  c.id = id;
  c.balance = balance;
  c.hidden = hidden;
  return c;
}

SavingsGoal goal(double target, std::optional<std::int64_t> card_id, double manual = 0) {
  SavingsGoal g;
  g.target_amount = target;
  g.account_id = card_id;
  g.manual_amount = manual;
  return g;
}

TEST(GoalRules, CurrentProgressReachedAndLink) {
  // No card has id 9, which makes the missing-link case; card 2 is hidden to show that the flag
  // does not affect the lookup.
  const std::vector<AccountWithBalance> cards = {card(1, -500), card(2, 750, true)};
  struct Case {
    const char* what;
    SavingsGoal goal;
    double current;
    double progress;
    bool reached;
    GoalLink link;
  };
  // The manual 300 beside a card link must not appear in the result. -500 of 1000 gives -50, while
  // 1200 of 1000 is cut from 120 to 100.
  const Case cases[] = {
      {"a card below zero", goal(1000, 1, 300), -500, -50, false, GoalLink::card},
      {"a hidden card counts", goal(1000, 2), 750, 75, false, GoalLink::card},
      {"a card that is gone", goal(1000, 9, 300), 0, 0, false, GoalLink::missing},
      {"past the target by hand", goal(1000, std::nullopt, 1200), 1200, 100, true,
       GoalLink::manual},
      {"a target of 0", goal(0, std::nullopt, 0), 0, 0, true, GoalLink::manual},
  };
  for (const Case& c : cases) {
    GoalStanding s = goal_standing(c.goal, cards, CivilDate{2026, 5, 15});
    EXPECT_EQ(s.current, c.current) << c.what;
    EXPECT_EQ(s.progress, c.progress) << c.what;
    EXPECT_EQ(s.reached, c.reached) << c.what;
    EXPECT_EQ(s.link, c.link) << c.what;
    // None of these goals has a target date.
    EXPECT_EQ(s.days_left, std::nullopt) << c.what;
  }
}

TEST(GoalRules, DaysLeftCountCalendarDays) {
  SavingsGoal g = goal(100, std::nullopt);
  const CivilDate today{2026, 3, 1};
  // 2026 is no leap year, so 28 February is one day before 1 March, and the year up to 1 March
  // 2027 has 365 days.
  const std::pair<const char*, std::optional<long long>> cases[] = {{"2026-03-01", 0},
                                                                    {"2026-03-02", 1},
                                                                    {"2026-02-28", -1},
                                                                    {"2027-03-01", 365},
                                                                    {"2026-02-30", std::nullopt},
                                                                    {"", std::nullopt}};
  for (const auto& [date, days] : cases) {
    g.target_date = date;
    EXPECT_EQ(goal_days_left(g, today), days) << date;
  }
}

}  // namespace
}  // namespace quor
