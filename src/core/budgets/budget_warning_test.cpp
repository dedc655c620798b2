/*
 * Checks the warning texts and the monthly sum behind them against a real database file in a
 * temporary directory. The first fixture stores expenses through SQL and asks for the warning for
 * "Food" in March 2026; the second builds on it with cards of chosen segment and visibility and
 * calls spent_this_month directly. Each test starts from a freshly bootstrapped schema, so its
 * sums depend on its own rows alone.
 */
#include "core/budgets/budget_warning.h"

#include "core/budgets/budgets.h"
#include "core/database/bootstrap.h"
#include "core/money/money_format.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::finance {
namespace {

class BudgetWarningTest : public ::testing::Test {
 protected:
  // One card is inserted here while the tests spend on cards 1 and 2, so they rely on
  // bootstrap_schema to supply the other. Rows whose card is missing from accounts would drop out
  // of the sums.
  void SetUp() override {
    bootstrap_schema(db);
    execute(db, "INSERT INTO accounts (name, type) VALUES ('B', 'checking')");
  }
  // Takes a positive amount and stores it negated, as an expense.
  void spend(double amount, std::int64_t card, const std::string& date = "2026-03-10") {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category, account_id) "
            "VALUES (?, 'x', ?, 'expense', 'Food', ?)",
            {date, -amount, card});
  }
  // The date passed is the expense's own; the month measured stays March whatever it is.
  std::optional<std::string> warning(std::int64_t card, const std::string& date = "2026-03-10") {
    return budget_warning_after_expense(db, date, card, "Food", "2026-03", "ZAR");
  }

  // Declared before db so that the directory exists when the database opens and outlives the
  // connection, members being destroyed in reverse order.
  quor::testing::TempDir dir;
  Connection db{dir.path() / "ploverbook.db"};
};

// 799 of 1000 is 79.9 %, which would round to 80 but must not warn yet. One more makes exactly 80
// %, and 200 on the other card makes exactly 100 %, which already counts as exceeded with nothing
// over.
TEST_F(BudgetWarningTest, TheTwoThresholdsAndTheirTexts) {
  create_budget(db, "Food", 1000, std::nullopt);
  spend(799, 1);
  EXPECT_EQ(warning(1), std::nullopt);
  spend(1, 1);
  EXPECT_EQ(warning(1), "Food at 80% of budget \u2014 " + format_money(200.00, "ZAR") + " left");
  spend(200, 2);
  EXPECT_EQ(warning(2), "Food budget exceeded \u2014 " + format_money(0.00, "ZAR") + " over");
  // The budget is still exceeded, but a February expense gives no warning about March.
  EXPECT_EQ(warning(2, "2026-02-27"), std::nullopt);
}

// Card 1's budget is created first and so comes first in the list. An expense on card 2 passes
// over it to the shared budget, where 90 + 10 of 1000 is 10 %; on card 1 the same rows give 90 of
// 100.
TEST_F(BudgetWarningTest, OnlyTheFirstBudgetThatCoversTheCardCounts) {
  create_budget(db, "Food", 100, 1);
  create_budget(db, "Food", 1000, std::nullopt);
  spend(90, 1);
  spend(10, 2);
  EXPECT_EQ(warning(2), std::nullopt);
  EXPECT_EQ(warning(1), "Food at 90% of budget \u2014 " + format_money(10.00, "ZAR") + " left");
}

class SpentThisMonthTest : public BudgetWarningTest {
 protected:
  std::int64_t card(const std::string& segment, int hidden = 0) {
    return execute(
               db,
               "INSERT INTO accounts (name, type, segment, hidden) VALUES ('c', 'checking', ?, ?)",
               {segment, hidden})
        .last_insert_id;
  }
  // Unlike spend, this stores the amount with the sign given, and an empty account as null.
  void row(const std::string& category, double amount, std::optional<std::int64_t> account,
           const std::string& type = "expense", int atm = 0,
           const std::string& date = "2026-03-10") {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category, account_id, "
            "is_atm) VALUES (?, 'x', ?, ?, ?, ?, ?)",
            {date, amount, type, category, account ? SqlValue(*account) : SqlValue(), atm});
  }
  // The budget exists in memory only. The sum reads its category and card, so the limit of 500 has
  // no influence on the result.
  double spent(const std::string& category, std::optional<std::int64_t> budget_card,
               const DashboardScope& scope) {
    Budget budget;
    budget.category = category;
    budget.monthly_limit = 500;
    budget.account_id = budget_card;
    return spent_this_month(db, budget, "2026-03", scope);
  }
};

TEST_F(SpentThisMonthTest, CountsTheRowsTheDashboardSees) {
  const std::int64_t a = card("personal");
  const std::int64_t b = card("personal");
  const std::int64_t shop = card("business");
  const std::int64_t hidden = card("personal", 1);
  // A global "Groceries" budget with R 200 spent on card A and R 100 on card B.
  row("Groceries", -200, a);
  row("Groceries", -100, b);
  // "Food": one row on each kind of card and one on none, beside rows that never count.
  row("Food", -40, a);
  row("Food", -8, shop);
  row("Food", -16, hidden);
  row("Food", -2, std::nullopt);
  row("Food", -1000, a, "expense", 1);
  row("Food", 500, a, "income");
  row("Food", -300, a, "expense", 0, "2026-02-28");
  row("Fuel", -700, a);

  struct Case {
    const char* name;
    const char* category;
    std::optional<std::int64_t> budget_card;
    DashboardScope scope;
    double spent;
  };
  // The "Food" amounts 40, 8, 16 and 2 add up differently in every combination, so a total tells
  // which rows were counted: 50 is 40 + 8 + 2, 42 is 40 + 2, and 10 is 8 + 2.
  const std::vector<Case> cases = {
      {"global budget, no card selected", "Groceries", std::nullopt, {}, 300},
      {"global budget, card A selected", "Groceries", std::nullopt, {"all", a}, 200},
      {"every segment leaves hidden cards out", "Food", std::nullopt, {}, 50},
      {"personal segment", "Food", std::nullopt, {"personal", std::nullopt}, 42},
      {"business segment keeps rows without a card", "Food", std::nullopt, {"business", {}}, 10},
      {"a selected hidden card has no rows in scope", "Food", std::nullopt, {"all", hidden}, 0},
      {"a card budget ignores the selection", "Food", a, {"all", shop}, 40},
      {"a card budget outside the segment", "Food", a, {"business", std::nullopt}, 0},
      {"a budget on a hidden card", "Food", hidden, {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(spent(c.category, c.budget_card, c.scope), c.spent) << c.name;
}

// Over all segments 60 + 25 of 100 gives 85 %. In the business scope the 60 on card 1 falls away,
// and 25 % is below the first threshold.
TEST_F(SpentThisMonthTest, TheWarningMeasuresInTheDashboardsScope) {
  const std::int64_t shop = card("business");
  create_budget(db, "Food", 100, std::nullopt);
  spend(60, 1);
  spend(25, shop);
  EXPECT_EQ(budget_warning_after_expense(db, "2026-03-10", shop, "Food", "2026-03", "ZAR"),
            "Food at 85% of budget \u2014 " + format_money(15.00, "ZAR") + " left");
  EXPECT_EQ(budget_warning_after_expense(db, "2026-03-10", shop, "Food", "2026-03", "ZAR",
                                         {"business", std::nullopt}),
            std::nullopt);
}

}  // namespace
}  // namespace quor::finance
