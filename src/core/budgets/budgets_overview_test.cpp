/*
 * Runs budgets_overview on a ledger fixture with one visible and one hidden card, with today fixed
 * in March 2025 so that the expected months stay put. The tests cover the sums per budget, the
 * order of unbudgeted categories, the merged category list and the move flags. One test goes below
 * the overview and compares spend_by_category_month with a plain sum over the transactions, so
 * that an error in the kept totals shows up.
 */
#include "core/budgets/budgets_overview.h"

#include "core/budgets/budget_spending.h"
#include "core/sqlite/query.h"

#include "core/ledger/ledger_test_fixture.h"
#include "core/reference/reference_lists.h"
#include "core/store/settings.h"
#include "core/store/shown_test_fixture.h"

#include <algorithm>

namespace quor {
namespace {

using Values = std::vector<double>;

class BudgetsOverviewTest : public testing::LedgerTest {
 protected:
  const CivilDate today{2025, 3, 15};  // months October 2024 to March 2025
  std::int64_t card_a = 0;
  std::int64_t card_b = 0;

  // The base fixture has to be set up first, since the cards are written to its database. Hiding
  // card B lets the tests show that hidden cards still count on this page.
  void SetUp() override {
    LedgerTest::SetUp();
    card_a = card("Card A");
    card_b = card("Card B");
    set_account_hidden(db, card_b, true);
  }

  // Takes a positive amount and stores it negated for everything but income, transfers included.
  void spend(const std::string& date, double amount, std::optional<std::int64_t> on,
             const std::string& category, const std::string& type = "expense",
             bool is_atm = false) {
    TransactionInput row = entry(date, type == "income" ? amount : -amount, on);
    row.type = type;
    row.category = category;
    row.is_atm = is_atm;
    add(row);
  }

  // Finds a budget by category and card, as one category may have several. The reference points
  // into the overview passed in, so that must outlive it.
  const BudgetRow& budget(const BudgetsOverview& overview, const std::string& category,
                          std::optional<std::int64_t> on) {
    auto found =
        std::find_if(overview.budgets.begin(), overview.budgets.end(), [&](const BudgetRow& row) {
          return row.budget.category == category && row.budget.account_id == on;
        });
    EXPECT_NE(found, overview.budgets.end()) << category;
    return *found;
  }
};

TEST_F(BudgetsOverviewTest, EachScopeCountsItsOwnSpending) {
  spend("2025-03-02", 100, card_a, "Groceries");
  spend("2025-03-03", 50, card_b, "Groceries");        // a hidden card still counts
  spend("2025-03-04", 20, std::nullopt, "Groceries");  // so does a row without a card
  spend("2025-01-10", 30, card_a, "Groceries");
  spend("2025-03-05", 500, card_a, "Groceries", "expense", true);  // cash out is no spending
  spend("2025-03-06", 1000, card_a, "Groceries", "income");
  spend("2025-03-07", 70, card_a, "Groceries", "transfer");
  spend("2025-03-08", 15, card_a, "Bank Fees");  // a fee is spending
  create_budget(db, "Groceries", 200, std::nullopt);
  create_budget(db, "Groceries", 80, card_a);
  create_budget(db, "Bank Fees", 100, card_b);
  create_budget(db, "Rent", 100, std::nullopt);

  const BudgetsOverview overview = budgets_overview(db, today);
  struct Expected {
    const char* category;
    std::optional<std::int64_t> card;
    Values values;
    double pct;
    MeterState state;
  };
  // March for all cards is 100 + 50 + 20 = 170, which is 85 % of 200; January's 30 lands at index
  // 3, after October, November and December. Card A alone has 100 against a limit of 80, or 125 %,
  // which the meter caps at 100 while its state says over. The "Bank Fees" budget is on card B but
  // the fee was on card A, so it stays at 0.
  const Expected expected[] = {
      {"Groceries", std::nullopt, {0, 0, 0, 30, 0, 170}, 85, MeterState::near},
      {"Groceries", card_a, {0, 0, 0, 30, 0, 100}, 100, MeterState::over},
      {"Bank Fees", card_b, {0, 0, 0, 0, 0, 0}, 0, MeterState::none},
      {"Rent", std::nullopt, {0, 0, 0, 0, 0, 0}, 0, MeterState::none},
  };
  // Stops the test if a budget is missing or extra, which the lookups by name below would not
  // notice for an extra one.
  ASSERT_EQ(overview.budgets.size(), std::size(expected));
  for (const Expected& e : expected) {
    const BudgetRow& row = budget(overview, e.category, e.card);
    EXPECT_EQ(row.spending.values, e.values) << e.category;
    EXPECT_DOUBLE_EQ(row.spending.spent, e.values.back()) << e.category;
    EXPECT_DOUBLE_EQ(row.meter.pct, e.pct) << e.category;
    EXPECT_EQ(row.meter.state, e.state) << e.category;
  }
  EXPECT_EQ(budget(overview, "Groceries", card_a).card->name, "Card A");
  EXPECT_EQ(budget(overview, "Bank Fees", card_b).card->name, "Card B");
  EXPECT_FALSE(budget(overview, "Rent", std::nullopt).card.has_value());
  EXPECT_EQ(overview.months.back().key, "2025-03");
  // Two of the three cards are added in this fixture's SetUp; the other is there from the setup
  // beneath it.
  EXPECT_EQ(overview.cards.size(), 3u);  // the hidden card too
}

// Fuel's 60 and Bank Fees' 15 fall in March and lead the list. The other four have no spending in
// March: Toys is newest by date, Pets was stored after Gifts on the same day, and Books is years
// older.
TEST_F(BudgetsOverviewTest, UnbudgetedCategoriesBySpendingThenNewestRow) {
  // Ties at 0 this month go by each category's newest row: the later date first, and on the
  // same date the later row.
  spend("2024-12-02", 5, std::nullopt, "Toys");
  spend("2024-12-01", 5, std::nullopt, "Gifts");
  spend("2024-12-01", 5, std::nullopt, "Pets");
  spend("2019-05-01", 40, std::nullopt, "Books");  // only years ago: listed, with 0s
  spend("2025-03-01", 60, card_a, "Fuel");         // a card's budget leaves it unbudgeted
  spend("2025-03-02", 15, card_b, "Bank Fees");
  spend("2025-03-03", 99, card_a, "Groceries");  // budgeted for all cards: not listed
  create_budget(db, "Fuel", 500, card_a);
  create_budget(db, "Groceries", 500, std::nullopt);

  const BudgetsOverview overview = budgets_overview(db, today);
  std::vector<std::string> names;
  for (const UnbudgetedCategory& c : overview.unbudgeted) names.push_back(c.category);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Fuel", "Bank Fees", "Toys", "Pets", "Gifts", "Books"}));
  // December's spending on Toys would sit at index 2, but Fuel has March alone, the last of the
  // six places.
  EXPECT_EQ(overview.unbudgeted[0].spending.values, (Values{0, 0, 0, 0, 0, 60}));
  EXPECT_EQ(overview.unbudgeted.back().spending.values, (Values{0, 0, 0, 0, 0, 0}));
  // Six points spread over a width of 120 lie 120 / 5 = 24 apart, and zeros rest on the line at
  // 24.
  EXPECT_EQ(overview.unbudgeted.back().spending.sparkline, "0,24 24,24 48,24 72,24 96,24 120,24");
}

// The sums and newest rows read from the kept totals against the rows summed plainly, after
// rows were written, changed and deleted: cash withdrawals, fees, an expense entered as a
// positive amount, rows without a card or a category, months outside the window.
TEST_F(BudgetsOverviewTest, SpendingIsTheRowsSummedPlainly) {
  // The amounts are sums of halves and quarters, which a double holds exactly, so the comparisons
  // at the end need no tolerance.
  execute(db,
          "INSERT INTO transactions (date, description, amount, type, category, account_id,"
          " is_atm, is_fee) VALUES"
          " ('2025-03-02', 'a', -12.5, 'expense', 'Groceries', ?1, 0, 0),"
          " ('2025-03-02', 'b', 4.25, 'expense', 'Groceries', ?1, 0, 0),"
          " ('2025-03-09', 'c', -300, 'expense', 'Groceries', ?1, 1, 0),"
          " ('2025-02-11', 'd', -7.75, 'expense', 'Bank Fees', ?2, 0, 1),"
          " ('2025-02-11', 'e', -8, 'expense', NULL, ?2, 0, 0),"
          " ('2025-01-20', 'f', -20, 'expense', 'Fuel', NULL, 0, 0),"
          " ('2025-01-21', 'g', 900, 'income', 'Fuel', ?1, 0, 0),"
          " ('2024-06-01', 'h', -45, 'expense', 'Books', ?2, 0, 0),"
          " ('2024-10-31', 'i', -1.5, 'expense', 'Books', ?1, 0, 0),"
          " ('2025-04-01', 'j', -3, 'expense', 'Groceries', ?1, 0, 0),"
          " ('2025-03-15', 'k', -60, 'transfer', 'Transfer', ?1, 0, 0),"
          " ('2025-03-14', 'l', -9, 'expense', 'Fuel', ?2, 0, 0)",
          {card_a, card_b});
  // The withdrawal flag takes 'l' out of the spending, leaving card B with no "Fuel" entry at all.
  execute(db, "UPDATE transactions SET is_atm = 1 WHERE description = 'l'");
  // Moves 12.50 out of "Groceries" and 2.50 into "Fuel", so the totals of both categories have to
  // follow. "Groceries" keeps 4.25 in March, from the expense entered as a positive amount.
  execute(db, "UPDATE transactions SET category = 'Fuel', amount = -2.5 WHERE description = 'a'");
  // This was the one expense without a card, and the one "Fuel" expense in January; both must
  // vanish from the sums.
  execute(db, "DELETE FROM transactions WHERE description = 'f'");

  const std::vector<MonthColumn> months = last_months(today, 6);
  const SpendingByCategoryMonth read = spend_by_category_month(db, months);

  // The expected result, built from the transactions alone and without the kept totals.
  SpendingByCategoryMonth plain;
  const std::vector<double> zeros(months.size(), 0.0);
  const std::string spending =
      " FROM transactions WHERE type = 'expense' AND is_atm = 0 AND category IS NOT NULL";
  // Builds the same key as the code under test: id 9 becomes 1000000000009 and id 10 becomes
  // 1000000000010, which sort correctly as text where "9" and "10" would not. No month limits it,
  // so the newest "Groceries" row is the one of 1 April, after the window.
  for_each_row(
      db,
      "SELECT category, MAX(date || ' ' || (1000000000000 + id))" + spending + " GROUP BY category",
      {}, [&](const Statement& row) {
        plain.all_cards[row.column_text(0)] = {zeros, row.column_text(1)};
      });
  for_each_row(
      db, "SELECT account_id, category, date, ABS(amount)" + spending, {},
      [&](const Statement& row) {
        const std::string month = row.column_text(2).substr(0, 7);
        // A row outside the window matches no month and adds nothing; its category still has its
        // zeros from the query above.
        for (std::size_t at = 0; at < months.size(); ++at) {
          if (months[at].key != month) continue;
          // The entry is sure to exist with its zeros, because both queries share one FROM and
          // WHERE text.
          plain.all_cards[row.column_text(1)].values[at] += row.column_real(3);
          // A row without a card counts in all_cards but must not create an entry in by_card.
          if (row.column_class(0) == StorageClass::null) continue;
          std::vector<double>& mine = plain.by_card[{row.column_integer(0), row.column_text(1)}];
          // The map lookup creates an empty vector for a new pair, which needs its months before
          // it can be indexed.
          if (mine.empty()) mine = zeros;
          mine[at] += row.column_real(3);
        }
      });

  // The loop walks the expected categories, so an extra one in the result would be caught by this
  // size check alone.
  ASSERT_EQ(read.all_cards.size(), plain.all_cards.size());
  for (const auto& [category, figures] : plain.all_cards) {
    SCOPED_TRACE(category);
    EXPECT_EQ(read.all_cards.at(category).values, figures.values);
    EXPECT_EQ(read.all_cards.at(category).newest_row, figures.newest_row);
  }
  // Compares keys as well as values, so a card's entry holding nothing but zeros would fail here.
  EXPECT_EQ(read.by_card, plain.by_card);
}

// "Hobbies" is both in the user's list and on a transaction. The expected merge is given "Zoo" as
// the one category in use, so the test fails if "Hobbies" is listed twice.
TEST_F(BudgetsOverviewTest, CategoriesMergeTheUserListWithThoseInUse) {
  set_setting(db, CUSTOM_CATEGORIES_KEY, R"(["Hobbies", "Food"])");
  spend("2025-03-01", 1, std::nullopt, "Zoo");
  spend("2025-03-01", 1, std::nullopt, "Hobbies");
  const std::vector<std::string> categories = budgets_overview(db, today).categories;
  EXPECT_EQ(categories, merge_categories({"Hobbies", "Food"}, {"Zoo"}));
}

// The budgets are created in the order A, B, C, which is also their manual order, so the first in
// the list is A.
TEST_F(BudgetsOverviewTest, MovesStayInsideThePinnedGroup) {
  for (const char* name : {"A", "B", "C"}) create_budget(db, name, 1, std::nullopt);
  // Pinning is refused unless the record matches the stored one, so shown_now supplies it as it
  // stands at this moment.
  set_budget_pinned(db, testing::shown_now(db, records::budget, list_budgets(db)[0].id),
                    true);  // A pinned: A | B C
  std::vector<std::pair<bool, bool>> moves;
  // The loop binds to a member of a temporary overview, which keeps the whole overview alive until
  // the loop ends.
  for (const BudgetRow& row : budgets_overview(db, today).budgets)
    moves.emplace_back(row.can_move_up, row.can_move_down);
  // B is the first unpinned budget, right below the pinned one: it cannot move up.
  EXPECT_EQ(moves,
            (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}, {true, false}}));
}

}  // namespace
}  // namespace quor
