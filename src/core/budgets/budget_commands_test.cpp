#include "core/budgets/budget_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using BudgetCommands = testing::DataCommandsTest<add_budget_commands>;

TEST_F(BudgetCommands, BudgetsThroughTheSet) {
  Json groceries = {{"category", "Groceries"}, {"monthlyLimit", 3000}};
  EXPECT_EQ(call("create_budget", groceries)["rowsAffected"], 1);
  EXPECT_EQ(refusal("create_budget", groceries), "A budget for \"Groceries\" already exists.");
  EXPECT_EQ(
      refusal("create_budget", {{"category", "Groceries"}, {"monthlyLimit", 1}, {"accountId", 1}}),
      "no refusal");
  EXPECT_EQ(
      refusal("create_budget", {{"category", "Groceries"}, {"monthlyLimit", 1}, {"accountId", 1}}),
      "A budget for \"Groceries\" already exists for this card.");
  Json list = call("list_budgets");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["pinned"], false);
  EXPECT_EQ(list[0]["account_id"], nullptr);
  EXPECT_EQ(list[1]["account_id"], 1);
  EXPECT_EQ(refusal("reorder_budgets", {{"ids", {1, "2"}}}),
            "invalid args `ids` for command `plugin:data|reorder_budgets`: expected a list of ids");
  EXPECT_EQ(call("reorder_budgets", {{"ids", {2, 1}}}), nullptr);
  EXPECT_EQ(call("list_budgets")[0]["id"], 2);
}

}  // namespace
}  // namespace quor
