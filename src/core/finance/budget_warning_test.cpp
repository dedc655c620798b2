/*
 * Checks the budget warning against a real database, with spending inserted directly as
 * transaction rows. The helpers fix the category, the month of March 2026 and the currency, so a
 * test varies only amounts, cards, dates and budgets. Spending adds up within a test, and the
 * expected texts depend on that running total.
 */
#include "core/finance/budget_warning.h"

#include "core/data/bootstrap.h"
#include "core/data/budgets.h"
#include "core/data/money_format.h"
#include "core/data/query.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

class BudgetWarningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bootstrap_schema(db);
    execute(db, "INSERT INTO accounts (name, type) VALUES ('B', 'checking')");
  }
  // Takes the amount as positive money and stores it negative, the way expenses are kept.
  void spend(double amount, std::int64_t card, const std::string& date = "2026-03-10") {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category, account_id) "
            "VALUES (?, 'x', ?, 'expense', 'Food', ?)",
            {date, -amount, card});
  }
  std::optional<std::string> warning(std::int64_t card, const std::string& date = "2026-03-10") {
    return budget_warning_after_expense(db, date, card, "Food", "2026-03", "ZAR");
  }

  quor::testing::TempDir dir;
  Connection db{dir.path() / "ploverbook.db"};
};

TEST_F(BudgetWarningTest, TheTwoThresholdsAndTheirTexts) {
  create_budget(db, "Food", 1000, std::nullopt);
  // 799 of 1000 is 79.9%, just under the first threshold.
  spend(799, 1);
  EXPECT_EQ(warning(1), std::nullopt);
  // The total is now 800, exactly 80%, which leaves 200.
  spend(1, 1);
  EXPECT_EQ(warning(1), "Food at 80% of budget \u2014 " + format_money(200.00, "ZAR") + " left");
  // The budget covers all cards, so 800 on card 1 and 200 on card 2 reach the limit of 1000
  // exactly.
  spend(200, 2);
  EXPECT_EQ(warning(2), "Food budget exceeded \u2014 " + format_money(0.00, "ZAR") + " over");
  EXPECT_EQ(warning(2, "2026-02-27"), std::nullopt);
}

TEST_F(BudgetWarningTest, OnlyTheFirstBudgetThatCoversTheCardCounts) {
  create_budget(db, "Food", 100, 1);
  create_budget(db, "Food", 1000, std::nullopt);
  spend(90, 1);
  spend(10, 2);
  // Card 2 skips the budget tied to card 1 and is measured against the general one: 90 + 10 is 10%
  // of 1000.
  EXPECT_EQ(warning(2), std::nullopt);
  // Card 1 meets its own budget first, where only its own 90 of 100 counts.
  EXPECT_EQ(warning(1), "Food at 90% of budget \u2014 " + format_money(10.00, "ZAR") + " left");
}

}  // namespace
}  // namespace quor::finance
