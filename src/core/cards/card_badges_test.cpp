/*
 * Checks the badges at the edges where they change: the credit levels, the overdraft limit and the
 * 30 days before points expire. These tests build cards in memory and fix the instant at kNow, so
 * the results do not depend on the clock. The last test goes through the database to check the
 * order of the cards and their purpose labels.
 */
#include "core/cards/card_badges.h"

#include "core/ledger/ledger_test_fixture.h"
#include "core/platform/civil_date.h"
#include "core/store/settings.h"

namespace quor {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
// 2026-08-28 at 09:00 UTC.
const std::int64_t kNow = day_number(CivilDate{2026, 8, 28}) * kDayMs + 9 * 3'600'000;

// The fields not set here keep the defaults of AccountWithBalance; the tests then fill in the ones
// they are about.
AccountWithBalance card(double balance) {
  AccountWithBalance c;
  c.id = 7;
  c.balance = balance;
  return c;
}

TEST(CardBadges, CreditBar) {
  struct Case {
    double balance;
    std::optional<double> limit;
    std::optional<CreditBar> bar;
  };
  // 700 owed on 1000 is exactly 70 per cent and still normal, while 700.01 gives 70.001 and a
  // warning. A positive balance owes 0, and a limit of 0 keeps the bar but at 0 per cent.
  const std::vector<Case> cases = {
      {-700, 1000, CreditBar{700, 1000, 70, MeterLevel::normal}},
      {-700.01, 1000, CreditBar{700.01, 1000, 70.001, MeterLevel::warning}},
      {-910, 1000, CreditBar{910, 1000, 91, MeterLevel::over}},
      // Past the limit the bar is full.
      {-1500, 1000, CreditBar{1500, 1000, 100, MeterLevel::over}},
      {250, 1000, CreditBar{0, 1000, 0, MeterLevel::normal}},
      {-50, 0, CreditBar{50, 0, 0, MeterLevel::normal}},
      {-50, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    AccountWithBalance account = card(c.balance);
    account.credit_limit = c.limit;
    std::optional<CreditBar> bar = card_badges(account, {}, kNow).credit_bar;
    ASSERT_EQ(bar.has_value(), c.bar.has_value()) << c.balance;
    // The ASSERT above has made sure that both sides agree, so past this line c.bar holds a value
    // too.
    if (!bar) continue;
    EXPECT_DOUBLE_EQ(bar->owed, c.bar->owed);
    EXPECT_DOUBLE_EQ(bar->limit, c.bar->limit);
    // 70.001 has no exact binary form, so the percentage is compared with a tolerance.
    EXPECT_NEAR(bar->percent, c.bar->percent, 1e-9) << c.balance;
    EXPECT_EQ(bar->level, c.bar->level) << c.balance;
  }
}

TEST(CardBadges, Overdraft) {
  struct Case {
    double balance;
    std::optional<double> limit;
    OverdraftState state;
  };
  const std::vector<Case> cases = {
      {-100, 500, OverdraftState::within},      {-500, 500, OverdraftState::within},
      {-500.01, 500, OverdraftState::exceeded}, {-100, std::nullopt, OverdraftState::none},
      {-100, 0, OverdraftState::none},          {0, 500, OverdraftState::none},
  };
  for (const Case& c : cases) {
    AccountWithBalance account = card(c.balance);
    account.overdraft_limit = c.limit;
    EXPECT_EQ(card_badges(account, {}, kNow).overdraft, c.state) << c.balance;
  }
}

TEST(CardBadges, LoyaltyShowsTheDaysLeftOnlyInTheLast30) {
  struct Case {
    std::string type;
    double points;
    std::optional<std::string> expiry;
    bool badge;
    std::optional<long long> days_left;
  };
  // From kNow to midnight of 27 September it is 29 days and 15 hours, which rounds up to 30, the
  // last count that is still shown.
  const std::vector<Case> cases = {
      {"wallet", 1200, std::nullopt, true, std::nullopt},
      {"wallet", 1200, "2026-10-12", true, std::nullopt},  // 45 days away
      {"wallet", 1200, "2026-09-27", true, 30},
      // Fifteen hours to midnight UTC of the next day count as a whole day.
      {"wallet", 1200, "2026-08-29", true, 1},
      {"wallet", 1200, "2026-08-28", true, 0},
      {"wallet", 1200, "2026-01-01", true, 0},
      {"wallet", 1200, "someday", true, std::nullopt},
      {"wallet", 0, "2026-08-29", false, std::nullopt},
      {"checking", 1200, "2026-08-29", false, std::nullopt},
  };
  for (const Case& c : cases) {
    AccountWithBalance account = card(0);
    account.type = c.type;
    account.loyalty_points = c.points;
    account.points_expiry = c.expiry;
    std::optional<LoyaltyBadge> badge = card_badges(account, {}, kNow).loyalty;
    ASSERT_EQ(badge.has_value(), c.badge) << c.expiry.value_or("none");
    if (badge) {
      EXPECT_EQ(badge->days_left, c.days_left) << c.expiry.value_or("none");
    }
  }
}

class CardBadgesStore : public testing::LedgerTest {};

TEST_F(CardBadgesStore, EveryCardInOrderWithItsPurposeLabel) {
  set_setting(db, "custom_account_purposes", R"(["Holiday"])");
  // Inside the test the fixture's own card method hides the function above; it takes a name, adds
  // an account and returns its id.
  const std::int64_t holiday = card("Trip");
  set_account_purpose(db, holiday, "Holiday");
  // "tfsa" is not in the custom list, so its label has to come from the built-in purposes.
  set_account_purpose(db, 1, "tfsa");
  std::vector<CardBadges> all = list_card_badges(db, kNow);
  // The fixture's account 1 and the new one.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, 1);
  EXPECT_EQ(all[0].purpose_label, "TFSA");
  EXPECT_EQ(all[1].id, holiday);
  EXPECT_EQ(all[1].purpose_label, "Holiday");
}

}  // namespace
}  // namespace quor
