/*
 * Runs the budget commands by name with JSON arguments against a test store and checks the answers
 * and refusals a caller would get. The fixture is set up with add_budget_commands, so argument
 * reading, the database work and the conversion back to JSON are tested in one pass. The tests
 * build on their own earlier calls: a record created by one call supplies the id or version for
 * the next, so the order of calls within a test matters.
 */
#include "core/budgets/budget_commands.h"
#include "core/reference/reference_lists.h"
#include "core/sqlite/query.h"
#include "core/store/commands_test_fixture.h"
#include "core/store/settings.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using BudgetCommands = testing::DataCommandsTest<add_budget_commands>;

TEST_F(BudgetCommands, BudgetsThroughTheSet) {
  Json groceries = {{"category", "Groceries"}, {"monthlyLimit", 3000}};
  EXPECT_EQ(call("create_budget", groceries)["rowsAffected"], 1);
  EXPECT_EQ(refusal("create_budget", groceries), "A budget for \"Groceries\" already exists.");
  // The helper answers "no refusal" when the command succeeds, so this check also creates the
  // second budget. The repeat below is then a duplicate for that card.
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
  // One bad element refuses the whole list: the text "2" is not taken for the number 2, and the
  // order stays as it was for the next call.
  EXPECT_EQ(refusal("reorder_budgets", {{"ids", {1, "2"}}}),
            "invalid args `ids` for command `plugin:data|reorder_budgets`: expected an id (a whole "
            "number from 1 to 9007199254740991), found \"2\"");
  EXPECT_EQ(call("reorder_budgets", {{"ids", {2, 1}}}), nullptr);
  EXPECT_EQ(call("list_budgets")[0]["id"], 2);
}

// The page's answer as it reads it: a budget row carries its record, its card, its month and
// its meter; a save answers the check's message or null.
TEST_F(BudgetCommands, OverviewAndSaveAnswers) {
  Json save = {{"category", "Food"}, {"monthlyLimit", "100"}, {"accountId", 1}};
  EXPECT_EQ(call("save_budget", save), (Json{{"checkMessage", nullptr}}));
  save["monthlyLimit"] = "";
  EXPECT_EQ(call("save_budget", save)["checkMessage"], "Enter a monthly limit greater than 0.");
  // No monthlyLimit is sent at all, yet the answer is about the category, because that check comes
  // first and a missing typed field is not refused.
  EXPECT_EQ(call("save_budget", {{"category", ""}, {"dialog", "dashboard"}})["checkMessage"],
            "Please enter a category.");
  EXPECT_EQ(refusal("save_budget", {{"category", "Food"}, {"dialog", "tab"}}),
            "invalid args `dialog` for command `plugin:data|save_budget`: expected \"page\" or "
            "\"dashboard\", found \"tab\"");

  // Six months ending in January 2025 begin in August 2024, so the first column lies in the
  // previous year.
  const Json overview = call("budgets_overview", {{"today", "2025-01-20"}});
  EXPECT_EQ(overview["months"][0], (Json{{"key", "2024-08"}, {"label", "Aug"}}));
  const Json& food = overview["budgets"][0];
  EXPECT_EQ(food["category"], "Food");
  EXPECT_EQ(food["monthly_limit"], 100);
  EXPECT_EQ(food["card"]["name"], "Main Account");
  EXPECT_EQ(food["values"], Json::array({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(food["spent"], 0);
  EXPECT_EQ(food["pct"], 0);
  EXPECT_EQ(food["state"], nullptr);
  // With nothing spent the scale stays at 1, so each y is 24 - 0 / 1 * 24 = 24; six values leave
  // five steps of 120 / 5 = 24.
  EXPECT_EQ(food["sparkline"], "0,24 24,24 48,24 72,24 96,24 120,24");
  EXPECT_EQ(food["canMoveUp"], false);
  EXPECT_EQ(overview["unbudgeted"], Json::array());
  EXPECT_EQ(overview["cards"][0]["name"], "Main Account");
  EXPECT_EQ(overview["categories"][0], "Salary");
  // A target that doesn't exist answers false and is not a refusal.
  EXPECT_EQ(call("move_budget", {{"id", food["id"]}, {"toId", 99}}), false);
  // An edit names the budget as the row showed it.
  const Json edit = {{"id", food["id"]},
                     {"version", food["version"]},
                     {"category", "Food"},
                     {"monthlyLimit", "150"}};
  // The first save changes the stored version, so sending the same edit again carries an outdated
  // one and is refused.
  EXPECT_EQ(call("save_budget", edit), (Json{{"checkMessage", nullptr}}));
  EXPECT_EQ(refusal("save_budget", edit), "This budget was changed; the list is refreshed.");
}

// The answer is the chosen name whether or not it was stored, so the stored setting is checked
// separately at the end.
TEST_F(BudgetCommands, AddingACategoryStoresOnlyANewName) {
  // Puts Pets in use through a transaction alone, without adding it to the user's own categories.
  store.database().write([](Connection& db) {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category)"
            " VALUES ('2025-01-01', 'Vet', -10, 'expense', 'Pets')");
  });
  const std::pair<const char*, const char*> cases[] = {
      {"  Hobbies ", "Hobbies"},   // trimmed, then stored
      {"Hobbies", "Hobbies"},      // already the user's
      {"Groceries", "Groceries"},  // built in
      {"Pets", "Pets"},            // in use by a transaction
      {"hobbies", "hobbies"},      // another letter case is another name
      {"   ", ""},
  };
  for (const auto& [typed, chosen] : cases)
    EXPECT_EQ(call("add_custom_category", {{"name", typed}}), chosen) << typed;
  // Of the six names typed, two were new. They are kept as a JSON array in the order they were
  // added.
  EXPECT_EQ(
      store.database().read([](Connection& db) { return get_setting(db, CUSTOM_CATEGORIES_KEY); }),
      R"(["Hobbies","hobbies"])");
}

}  // namespace
}  // namespace quor
