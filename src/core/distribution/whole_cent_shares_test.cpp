// Shares of a balance, a windfall or an income move in whole cents: every leg a whole number of
// cents, the legs adding up to what leaves the source, and every card's balance the sum of its
// rows as the register shows them.
#include "core/distribution/fund_distribution.h"
#include "core/distribution/income_allocation.h"
#include "core/distribution/presets.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/money/cents.h"
#include "core/platform/js_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace quor {
namespace {

DistributionRow percent(std::int64_t card, std::string value) {
  return {card, ShareMode::percent, std::move(value)};
}

DistributionRow amount(std::int64_t card, std::string value) {
  return {card, ShareMode::amount, std::move(value)};
}

std::int64_t cents_of(double money) {
  return std::llround(money * 100);
}

bool whole_cents(double money) {
  return std::fabs(money * 100 - static_cast<double>(cents_of(money))) < 1e-6;
}

TEST(ShareLegs, WholeCentsThatAddUpToWhatMoves) {
  struct Case {
    std::vector<DistributionRow> rows;
    double base;
    std::vector<double> legs;
  };
  const Case cases[] = {
      // At 100 % the last share takes the cent rounding leaves or makes.
      {{percent(2, "50"), percent(3, "50")}, 1000.01, {500, 500.01}},
      {{percent(2, "25"), percent(3, "25"), percent(4, "25"), percent(5, "25")},
       999.99,
       {250, 250, 250, 249.99}},
      {{percent(2, "50"), percent(3, "50")}, 10.05, {5.03, 5.02}},
      {{percent(2, "50"), percent(3, "0"), percent(4, "50")}, 0.03, {0.01, 0, 0.02}},
      // Below 100 % the cent stays on the source.
      {{percent(2, "50")}, 1000.01, {500}},
      {{percent(2, "33.33"), percent(3, "33.33"), percent(4, "33.33")}, 100, {33.33, 33.33, 33.33}},
      // Never more than the base, however the halves round.
      {{percent(2, "33.3333"), percent(3, "33.3333"), percent(4, "33.3333")},
       0.02,
       {0.01, 0.01, 0}},
      // Above 100 % nothing is written: each share is only rounded for the preview.
      {{percent(2, "60"), percent(3, "50")}, 1000.01, {600.01, 500}},
      {{percent(2, "-5"), percent(3, "abc")}, 100, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(share_legs(c.rows, c.base), c.legs) << c.base << " " << c.rows[0].value;
}

class WholeCentShares : public testing::LedgerTest {
 protected:
  std::mt19937 random{20261219};
  std::vector<std::int64_t> destinations;

  void SetUp() override {
    LedgerTest::SetUp();
    for (const char* name : {"Savings", "Bills", "Fun", "Tax"}) destinations.push_back(card(name));
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  // A balance of 0.01 to 2 000 000.00, in cents, with small ones often.
  std::int64_t some_base() {
    const std::int64_t largest = pick(0, 3) == 0 ? 1000 : 200'000'000;
    return std::uniform_int_distribution<std::int64_t>(1, largest)(random);
  }

  // Up to four destinations sharing at most 100 %, in thousandths of a per cent; half of the sets
  // add up to exactly 100 %, a few are thirds of six decimals.
  std::vector<std::int64_t> some_shares() {
    const int count = pick(1, 4);
    if (count == 3 && pick(0, 1) == 0) return {33'333, 33'333, 33'334};
    std::int64_t left = pick(0, 1) == 0 ? 100'000 : pick(1, 100'000);
    std::vector<std::int64_t> shares;
    for (int i = 0; i < count - 1; ++i) {
      shares.push_back(std::uniform_int_distribution<std::int64_t>(0, left)(random));
      left -= shares.back();
    }
    shares.push_back(left);
    return shares;
  }

  // Each share as a percent row, or as a fixed amount in cents of the base (never above it).
  std::vector<DistributionRow> rows_of(const std::vector<std::int64_t>& shares, std::int64_t base) {
    std::vector<DistributionRow> rows;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      if (pick(0, 2) == 0) {
        const std::int64_t cents = base * shares[i] / 100'000;
        rows.push_back(amount(destinations[i], js_number_text(cents / 100.0)));
      } else {
        rows.push_back(percent(destinations[i], js_number_text(shares[i] / 1000.0)));
      }
    }
    return rows;
  }

  // The legs a save wrote out of `source`: each whole cents, to the rows' cards in order.
  std::vector<double> legs_since(std::int64_t last_id, std::int64_t source) {
    std::vector<double> legs;
    for (const Json& row : rows("SELECT account_id, amount FROM transactions WHERE id > " +
                                std::to_string(last_id) + " ORDER BY id")) {
      const double leg = row["amount"].get<double>();
      EXPECT_TRUE(whole_cents(leg)) << leg;
      if (row["account_id"] != source) legs.push_back(leg);
    }
    return legs;
  }

  std::int64_t last_id() {
    return value("SELECT COALESCE(MAX(id), 0) FROM transactions").get<std::int64_t>();
  }

  double balance(std::int64_t card) { return find_account_with_balance(db, card)->balance; }

  static double sum(const std::vector<double>& legs) {
    std::int64_t cents = 0;
    for (double leg : legs) cents += cents_of(leg);
    return static_cast<double>(cents) / 100;
  }

  // The legs the preview showed for the rows that write one.
  static std::vector<double> shown_legs(const DialogFigures& figures) {
    std::vector<double> legs;
    for (const RowFigures& row : figures.shares.rows)
      if (row.amount > 0) legs.push_back(row.amount);
    return legs;
  }

  void distribute(std::int64_t round) {
    const std::int64_t base = some_base();
    const std::int64_t source = card("Source " + std::to_string(round), base / 100.0);
    const DistributeRequest request{source, rows_of(some_shares(), base), "", base / 100.0};
    const DialogFigures figures = distribute_figures(db, request);
    const std::int64_t before = last_id();
    ASSERT_EQ(distribute_funds(db, request, "2026-03-05").check_message, std::nullopt);
    const std::vector<double> legs = legs_since(before, source);
    EXPECT_EQ(legs, shown_legs(figures));
    EXPECT_EQ(sum(legs), figures.shares.total_moved);
    EXPECT_EQ(round_cents(base / 100.0 - balance(source)), sum(legs));
    EXPECT_EQ(balance(source), figures.remaining_amount);
    if (figures.shares.full) {
      EXPECT_EQ(balance(source), 0);
    }
  }

  void windfall() {
    const std::int64_t base = some_base();
    const WindfallRequest request{1, js_number_text(base / 100.0), rows_of(some_shares(), base)};
    const DialogFigures figures = windfall_figures(db, request);
    const double landed_before = balance(1);
    const std::int64_t before = last_id();
    ASSERT_EQ(allocate_windfall(db, request, "2026-03-05").check_message, std::nullopt);
    const std::vector<double> legs = legs_since(before, 1);
    EXPECT_EQ(legs, shown_legs(figures));
    EXPECT_EQ(sum(legs), figures.shares.total_moved);
    EXPECT_EQ(round_cents(landed_before - balance(1)), sum(legs));
    EXPECT_LE(sum(legs), base / 100.0);
  }

  void allocate(std::int64_t round) {
    const std::int64_t base = some_base();
    const std::int64_t salary = card("Salary " + std::to_string(round));
    const std::int64_t income = add(entry("2026-03-01", base / 100.0, salary, "Salary"));
    std::vector<AllocationSplit> splits;
    const std::vector<std::int64_t> shares = some_shares();
    for (std::size_t i = 0; i < shares.size(); ++i) {
      const auto to = static_cast<double>(destinations[i]);
      if (pick(0, 2) == 0)
        splits.push_back({to, std::nullopt, static_cast<double>(base * shares[i] / 100'000) / 100});
      else
        splits.push_back({to, shares[i] / 1000.0, std::nullopt});
    }
    create_allocation_preset(db, "Split " + std::to_string(round), splits);
    const AllocationPreset preset = list_allocation_presets(db).back();
    const AllocationRequest request{
        {preset.id, preset.version},
        destinations,
        salary,
        base / 100.0,
        "2026-03-01",
        ShownRecord{income, current_version(db, records::transaction, income)}};
    const std::int64_t before = last_id();
    const AllocationApplied applied = apply_allocation(db, request);
    const std::vector<double> legs = legs_since(before, salary);
    EXPECT_EQ(sum(legs), applied.moved);
    EXPECT_EQ(round_cents(base / 100.0 - balance(salary)), applied.moved);
  }
};

TEST_F(WholeCentShares, RandomBalancesAndShareSets) {
  for (std::int64_t round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    distribute(round);
    windfall();
    allocate(round);
  }
  // No card's balance disagrees with the sum of its rows as the register shows them.
  for (const AccountWithBalance& card : list_accounts_with_balances(db)) {
    std::int64_t cents = cents_of(card.starting_balance);
    for (const Json& row :
         rows("SELECT amount FROM transactions WHERE account_id = " + std::to_string(card.id)))
      cents += cents_of(round_cents(row["amount"].get<double>()));
    EXPECT_EQ(card.balance, static_cast<double>(cents) / 100) << card.name;
  }
}

}  // namespace
}  // namespace quor
