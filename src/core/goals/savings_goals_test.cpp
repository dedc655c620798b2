/*
 * Calls the storage functions directly and checks the list order and what an update leaves alone.
 * The versions in the braces are written by hand: a new goal has 1, and each write to it adds one.
 */
#include "core/goals/savings_goals.h"

#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using SavingsGoals = testing::DatabaseTest;

TEST_F(SavingsGoals, ListOrder) {
  auto goal = [&](const char* name, std::optional<std::int64_t> priority) {
    SavingsGoalFields fields;
    fields.name = name;
    fields.target_amount = 100;
    fields.priority = priority;
    return create_savings_goal(db, fields, 0).last_insert_id;
  };
  goal("no priority", std::nullopt);
  goal("low", 3);
  std::int64_t pinned = goal("pinned low", 3);
  goal("high", 1);
  std::int64_t late_medium = goal("medium, ordered last", 2);
  goal("medium", 2);
  set_goal_pinned(db, {pinned, 1}, true);
  // The six goals got places 0 to 5 as created, this one 4 and "medium" 5. With 9 it falls behind
  // "medium", which shows that manual order decides within one priority.
  execute(db, "UPDATE savings_goals SET sort_order = 9 WHERE id = ?", {late_medium});
  std::vector<std::string> names;
  for (const SavingsGoal& g : list_savings_goals(db)) names.push_back(g.name);
  EXPECT_EQ(names, (std::vector<std::string>{"pinned low", "high", "medium", "medium, ordered last",
                                             "low", "no priority"}));
}

TEST_F(SavingsGoals, UpdateKeepsManualAmountPinAndOrder) {
  SavingsGoalFields fields;
  fields.name = "Car";
  fields.target_amount = 100;
  std::int64_t id = create_savings_goal(db, fields, 40).last_insert_id;
  set_goal_pinned(db, {id, 1}, true);
  fields.name = "New car";
  fields.target_date = "2026-12-31";
  fields.priority = 1;
  // Version 2, because pinning was the first write. No amount is passed, so the 40 must survive.
  update_savings_goal(db, {id, 2}, fields, std::nullopt);
  SavingsGoal goal = list_savings_goals(db).at(0);
  EXPECT_EQ(goal.name, "New car");
  EXPECT_EQ(goal.target_date, "2026-12-31");
  EXPECT_EQ(goal.priority, 1);
  EXPECT_EQ(goal.manual_amount, 40);
  EXPECT_TRUE(goal.pinned);
  // The first goal of an empty table gets place 0.
  EXPECT_EQ(goal.sort_order, 0);
  set_goal_manual_amount(db, {id, 3}, 55.5);
  EXPECT_EQ(list_savings_goals(db).at(0).manual_amount, 55.5);
}

}  // namespace
}  // namespace quor
