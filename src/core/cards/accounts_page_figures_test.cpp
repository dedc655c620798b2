/*
 * Tests the card figures in two ways: the pure calculations on cards built in memory, and the
 * reads on a ledger database that starts with one card, "Main Account", whose id is 1. The second
 * group also covers the page reads that combine stored cards with labels, neighbours and figures.
 */
#include "core/cards/accounts_page_figures.h"

#include "core/cards/accounts_page.h"
#include "core/ledger/ledger_test_fixture.h"

#include <cmath>

namespace quor {
namespace {

// A card with no limits set, so a test adds just the limits it is about.
AccountWithBalance card_with(double balance, bool hidden = false) {
  AccountWithBalance card;
  card.balance = balance;
  card.hidden = hidden;
  return card;
}

TEST(NetWorthBreakdown, HiddenCardsCountInNoFigureAndZeroBalancesInNoList) {
  std::vector<AccountWithBalance> cards = {card_with(100), card_with(-50, true), card_with(-30),
                                           card_with(0),   card_with(20, true),  card_with(5)};
  // Ids follow the position from 1, which lets the checks below tell which cards reached each
  // list.
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i].id = static_cast<std::int64_t>(i + 1);
  NetWorthBreakdown b = net_worth_breakdown(cards);
  // The visible cards give 100 - 30 + 0 + 5 = 75; the hidden -50 and 20 are left out.
  EXPECT_EQ(b.net_worth, 75);
  ASSERT_EQ(b.assets.size(), 2u);
  EXPECT_EQ(b.assets[0].id, 1);
  EXPECT_EQ(b.assets[1].id, 6);
  ASSERT_EQ(b.liabilities.size(), 1u);
  EXPECT_EQ(b.liabilities[0].id, 3);
  EXPECT_EQ(b.total_assets, 105);
  EXPECT_EQ(b.total_liabilities, -30);
  EXPECT_EQ(b.hidden_count, 2);
}

TEST(CardFigures, MetersFollowTheLimits) {
  // The first three numbers of a case are the input, the rest the expected figures; `what` names
  // the case when a check fails.
  struct Case {
    const char* what;
    double balance;
    std::optional<double> overdraft_limit, credit_limit;
    std::optional<double> overdraft_used;
    MeterLevel overdraft_level;
    double available, utilisation;
    MeterLevel credit_level;
  };
  const auto N = MeterLevel::normal, W = MeterLevel::warning, O = MeterLevel::over;
  // The cases sit on and just beside the bounds, because the two meters differ there: 80 % of an
  // overdraft already warns, while 70 % of a credit limit does not.
  const Case cases[] = {
      {"owing 80 % of the overdraft", -800, 1000, {}, 80, W, 0, 0, N},
      {"owing exactly the overdraft", -1000, 1000, {}, 100, O, 0, 0, N},
      {"owing a little less than 80 %", -799, 1000, {}, 79.9, N, 0, 0, N},
      {"in credit: no meter, nothing owed", 250, 1000, 5000, {}, N, 5250, 0, N},
      {"an overdraft limit of 0 has no meter", -10, 0, {}, {}, N, 0, 0, N},
      // Without a credit limit the limit counts as 0.
      {"no credit limit, in credit", 300, {}, {}, {}, N, 300, 0, N},
      {"credit at 75 %", -750, {}, 1000, {}, N, 250, 75, W},
      {"credit at exactly 70 % is still normal", -700, {}, 1000, {}, N, 300, 70, N},
      {"credit at 95 %", -950, {}, 1000, {}, N, 50, 95, O},
      {"credit beyond its limit", -1200, {}, 1000, {}, N, 0, 120, O},
  };
  for (const Case& c : cases) {
    AccountWithBalance card = card_with(c.balance);
    card.overdraft_limit = c.overdraft_limit;
    card.credit_limit = c.credit_limit;
    // Spending is passed as 0, since these cases are about the other two meters.
    CardFigures f = card_figures(card, 0);
    EXPECT_EQ(f.owed, std::max(0.0, -c.balance)) << c.what;
    // An ASSERT, so that the test stops before an empty value is dereferenced below.
    ASSERT_EQ(f.overdraft_used.has_value(), c.overdraft_used.has_value()) << c.what;
    if (c.overdraft_used) {
      // Compared with a tolerance, as a percentage such as 79.9 has no exact binary form.
      EXPECT_NEAR(*f.overdraft_used, *c.overdraft_used, 1e-9) << c.what;
    }
    EXPECT_EQ(f.overdraft_level, c.overdraft_level) << c.what;
    EXPECT_EQ(f.credit_available, c.available) << c.what;
    EXPECT_NEAR(f.credit_utilisation, c.utilisation, 1e-9) << c.what;
    EXPECT_EQ(f.credit_level, c.credit_level) << c.what;
  }
}

TEST(CardFigures, SpendingUsesOnlyAPositiveLimit) {
  AccountWithBalance card = card_with(0);
  card.spending_limit = 2000;
  // 500 of 2000 is 25 %. The same spending against a limit of 0, or none, gives no value instead
  // of a division by zero.
  EXPECT_EQ(card_figures(card, 500).spending_used, 25);
  card.spending_limit = 0;
  EXPECT_FALSE(card_figures(card, 500).spending_used);
  card.spending_limit.reset();
  EXPECT_FALSE(card_figures(card, 500).spending_used);
}

TEST(LoyaltyPointsValue, DividesByAPositiveRateOnly) {
  EXPECT_EQ(loyalty_points_value(2500, 100), 25);
  EXPECT_EQ(loyalty_points_value(2500, 0), 0);
  // A negative rate gives 0, not a negative worth.
  EXPECT_EQ(loyalty_points_value(2500, -10), 0);
}

class CardReads : public testing::LedgerTest {};

TEST_F(CardReads, SpentThisMonthCountsTheMonthsExpensesOfTheCardOnly) {
  const std::int64_t shop = card("Shop");
  const std::int64_t other = card("Other");
  add(entry("2025-03-01", -100, shop));
  TransactionInput withdrawal = entry("2025-03-31", -40, shop, "ATM");
  // A cash withdrawal is still an expense and has to count. Its date, the last day of March, also
  // tests the upper end of the month.
  withdrawal.is_atm = true;
  add(withdrawal);
  add(entry("2025-03-15", 900, shop));                   // income
  add(entry("2025-02-28", -70, shop));                   // last month
  add(entry("2025-04-01", -70, shop));                   // next month
  add(entry("2025-03-10", -55, other));                  // another card
  TransactionInput odd = entry("2025-03-12", 12, shop);  // an expense stored unsigned
  // Sets the type by hand on a positive amount, which only counts correctly if the query goes by
  // type and takes the absolute value.
  odd.type = "expense";
  add(odd);
  // 100 + 40 + 12 = 152, so the income, the days just outside March and the other card add
  // nothing.
  EXPECT_EQ(spent_this_month(db, shop, "2025-03"), 152);
  // A card without transactions gives 0, not an error from an empty sum.
  EXPECT_EQ(spent_this_month(db, card("Empty"), "2025-03"), 0);
}

TEST_F(CardReads, NeighboursRunThroughHiddenCardsInCardOrder) {
  const std::int64_t b = card("B");
  const std::int64_t c = card("C");
  // Hides the middle card, which must still be reachable from both sides.
  set_account_hidden(db, b, true);
  CardDetail first = card_detail(db, 1, "2025-03", {});
  ASSERT_TRUE(first.tile);
  EXPECT_EQ(first.tile->card.name, "Main Account");
  EXPECT_FALSE(first.previous_id);
  EXPECT_EQ(first.next_id, b);
  CardDetail middle = card_detail(db, b, "2025-03", {});
  EXPECT_EQ(middle.previous_id, 1);
  EXPECT_EQ(middle.next_id, c);
  EXPECT_EQ(card_detail(db, c, "2025-03", {}).next_id, std::nullopt);
  CardDetail missing = card_detail(db, 999, "2025-03", {});
  EXPECT_FALSE(missing.tile);
  EXPECT_FALSE(missing.figures);
  // The count covers all three cards, the hidden one included, even though the id matches none.
  EXPECT_EQ(missing.card_count, 3u);
}

TEST_F(CardReads, TilesCarryTheirTypeAndPurposeLabels) {
  const std::int64_t card_id = card("Rainy day");
  // This purpose is stored as the user's own text, while card 1 gets the built-in key "emergency".
  update_account(db, card_id, {"Rainy day", "savings", "#00ff00", "Holiday Fund", "personal"});
  set_account_purpose(db, 1, "emergency");
  AccountsOverview overview = accounts_overview(db, {"Holiday Fund"});
  ASSERT_EQ(overview.tiles.size(), 2u);
  EXPECT_EQ(overview.tiles[0].type_label, "Checking");
  EXPECT_EQ(overview.tiles[1].type_label, "Savings");
  EXPECT_EQ(overview.tiles[1].purpose_label, "Holiday Fund");
  // The built-in key is shown by its label, although the list passed in holds only "Holiday Fund".
  EXPECT_EQ(overview.tiles[0].purpose_label, "Emergency Fund");
}

}  // namespace
}  // namespace quor
