/*
 * Drives the budget functions against a test database and reads the outcome back through
 * list_budgets, so positions in that list stand for the stored order. Where a test needs ties or
 * gaps in the order, it writes sort_order with plain SQL. Edits and deletes pass a record taken
 * with shown_now just before the call, and refusals are compared by their full text.
 */
#include "core/budgets/budgets.h"

#include "core/database/database_test_fixture.h"
#include "core/store/shown_test_fixture.h"

namespace quor {
namespace {

using testing::DatabaseTest;
using testing::refusal_of;

std::vector<std::string> categories(const std::vector<Budget>& budgets) {
  std::vector<std::string> names;
  for (const Budget& b : budgets) names.push_back(b.category);
  return names;
}

using Budgets = DatabaseTest;

TEST_F(Budgets, OneBudgetPerCategoryAndCard) {
  // Adds cards until one comes back with an id of at least 3.
  std::int64_t card3 = 0;
  while (card3 < 3) card3 = card("Card");
  create_budget(db, "Groceries", 3000, std::nullopt);
  EXPECT_EQ(refusal_of([&] { create_budget(db, "Groceries", 100, std::nullopt); }),
            "A budget for \"Groceries\" already exists.");
  // The same category on one card is another budget; the check looks at that card only.
  create_budget(db, "Groceries", 1000, card3);
  EXPECT_EQ(refusal_of([&] { create_budget(db, "Groceries", 50, card3); }),
            "A budget for \"Groceries\" already exists for this card.");
  create_budget(db, "groceries", 500, std::nullopt);  // categories compare exactly
  // The two refused calls left no row behind: what remains is "Groceries" without a card,
  // "Groceries" on the card, and "groceries".
  EXPECT_EQ(list_budgets(db).size(), 3u);
}

TEST_F(Budgets, NewBudgetsGoAfterTheLastInManualOrder) {
  EXPECT_EQ(list_budgets(db).size(), 0u);
  create_budget(db, "Rent", 1, std::nullopt);
  EXPECT_EQ(list_budgets(db)[0].sort_order, 0);
  create_budget(db, "Food", 1, std::nullopt);
  // Opens a gap, orders 0 and 5, so that the next position shows its source: one past the highest
  // gives 6, while a count of rows would give 2.
  execute(db, "UPDATE budgets SET sort_order = 5 WHERE category = 'Food'");
  create_budget(db, "Tax", 1, std::nullopt);
  EXPECT_EQ(list_budgets(db).back().sort_order, 6);
}

TEST_F(Budgets, ListPutsPinnedFirstThenManualOrderThenCategory) {
  for (const char* name : {"Food", "Rent", "Tax", "Gifts"})
    create_budget(db, name, 1, std::nullopt);
  // Creation gave 0, 1, 2, 3; now Food, Tax and Gifts tie at 0 and only the category can order
  // them. Rent, at 1, becomes the last in the list, which the next call relies on.
  execute(db, "UPDATE budgets SET sort_order = 0 WHERE category IN ('Tax', 'Gifts')");
  set_budget_pinned(db, testing::shown_now(db, records::budget, list_budgets(db).back().id),
                    true);  // "Rent", sort order 1
  EXPECT_EQ(categories(list_budgets(db)),
            (std::vector<std::string>{"Rent", "Food", "Gifts", "Tax"}));
  EXPECT_TRUE(list_budgets(db)[0].pinned);
  EXPECT_FALSE(list_budgets(db)[1].pinned);
}

TEST_F(Budgets, ReorderWritesPositionsOrNothing) {
  for (const char* name : {"A", "B", "C", "D"}) create_budget(db, name, 1, std::nullopt);
  std::vector<std::int64_t> ids;
  for (const Budget& b : list_budgets(db)) ids.push_back(b.id);
  // D is not named and keeps position 3, so it still comes last after C, A and B take 0, 1 and 2.
  reorder_budgets(db, {ids[2], ids[0], ids[1]});
  EXPECT_EQ(categories(list_budgets(db)), (std::vector<std::string>{"C", "A", "B", "D"}));

  // The third update fails: the first two are undone with it.
  fail_writes("budgets", "UPDATE", "NEW.category = 'C'");
  EXPECT_EQ(refusal_of([&] {
              reorder_budgets(db, {ids[1], ids[0], ids[2]});
            }),
            "error returned from database: (code: 1811) refused");
  // Had the first updates stayed, B would tie with C at 0 and the list would read B, C, A, D.
  EXPECT_EQ(categories(list_budgets(db)), (std::vector<std::string>{"C", "A", "B", "D"}));
}

// A new order moves on the versions of the budgets whose place it changes alone: an edit made
// from a page that showed another budget is not refused for a move it had nothing to do with.
TEST_F(Budgets, ReorderLeavesTheBudgetsItDoesNotMoveAsShown) {
  for (const char* name : {"A", "B", "C", "D"}) create_budget(db, name, 1, std::nullopt);
  auto versions = [&] {
    std::vector<std::int64_t> seen;
    for (const Budget& b : list_budgets(db)) seen.push_back(b.version);
    return seen;
  };
  const std::vector<std::int64_t> before = versions();
  const std::vector<Budget> listed = list_budgets(db);
  reorder_budgets(db, {listed[0].id, listed[2].id, listed[1].id, listed[3].id});
  EXPECT_EQ(categories(list_budgets(db)), (std::vector<std::string>{"A", "C", "B", "D"}));
  // Versions are read in list order, so the second place now holds C, whose earlier version is
  // before[2]. B and C each go up by one; A and D stay.
  EXPECT_EQ(versions(),
            (std::vector<std::int64_t>{before[0], before[2] + 1, before[1] + 1, before[3]}));
}

TEST_F(Budgets, UpdateAndDelete) {
  std::int64_t id = create_budget(db, "Rent", 1, std::nullopt).last_insert_id;
  EXPECT_EQ(
      update_budget_limit(db, testing::shown_now(db, records::budget, id), 7500).rows_affected, 1);
  EXPECT_EQ(list_budgets(db)[0].monthly_limit, 7500);
  // The record is taken again here, after the limit has changed, not reused from the update.
  EXPECT_EQ(delete_budget(db, testing::shown_now(db, records::budget, id)).rows_affected, 1);
  EXPECT_TRUE(list_budgets(db).empty());
}

}  // namespace
}  // namespace quor
