// Sequences of cent amounts that bring a card back to exactly nothing, in binary fractions that
// rarely sum to 0: each such card must read 0, without a sign, wherever its balance is read.
#include "core/distribution/fund_distribution.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/ledger/ledger_transfers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace quor {
namespace {

class CentBalances : public testing::LedgerTest {
 protected:
  std::mt19937 random{20261218};

  // A random amount of 0.01 to 2 000.00, in cents.
  std::int64_t some_cents() {
    return std::uniform_int_distribution<std::int64_t>(1, 200000)(random);
  }

  static double money(std::int64_t cents) { return static_cast<double>(cents) / 100; }

  // Two to six random expenses on `card`; answers their sum in cents.
  std::int64_t spend(std::int64_t card) {
    std::int64_t spent = 0;
    const int count = std::uniform_int_distribution<int>(2, 6)(random);
    for (int i = 0; i < count; ++i) {
      const std::int64_t cents = some_cents();
      add(entry("2026-03-01", -money(cents), card));
      spent += cents;
    }
    return spent;
  }

  void transfer(std::int64_t from, std::int64_t to, std::int64_t cents) {
    create_transfer(db, {"2026-03-02", from, to, money(cents), "Transfer"});
  }
};

// The four ways a card comes back to 0: an expense paid off, income spent, income moved away
// by transfers, and a balance distributed whole. Before balances were rounded, about one card
// in twelve read -2.27e-13 or the like.
TEST_F(CentBalances, NoBalanceThatShouldBeZeroIsAnythingElse) {
  std::vector<std::int64_t> zeros;
  const std::int64_t savings = card("Savings");
  const std::int64_t checking = card("Checking");
  const std::int64_t reported = card("Reported");
  add(entry("2026-03-01", -761.83, reported));
  add(entry("2026-03-01", -1176.89, reported));
  add(entry("2026-03-01", 1938.72, reported));
  zeros.push_back(reported);
  for (int round = 0; round < 60; ++round) {
    const std::string n = std::to_string(round);

    const std::int64_t paid_off = card("Paid off " + n);
    add(entry("2026-03-03", money(spend(paid_off)), paid_off, "Payment"));
    zeros.push_back(paid_off);

    const std::int64_t spent = card("Spent " + n);
    add(entry("2026-03-01", money(spend(spent)), spent, "Salary"));
    zeros.push_back(spent);

    const std::int64_t emptied = card("Emptied " + n);
    std::int64_t held = 0;
    for (int i = 0; i < 3; ++i) {
      const std::int64_t cents = some_cents();
      add(entry("2026-03-01", money(cents), emptied, "Income"));
      held += cents;
    }
    const std::int64_t first = held / 3;
    transfer(emptied, savings, first);
    transfer(emptied, paid_off, held - first);
    add(entry("2026-03-04", -money(held - first), paid_off, "Spent again"));
    zeros.push_back(emptied);

    const std::int64_t source = card("Source " + n);
    const std::int64_t income = some_cents() + 3;
    add(entry("2026-03-01", money(income), source, "Income"));
    add(entry("2026-03-01", -money(income / 3), source, "Expense"));
    const DistributeRequest whole{
        source,
        {{savings, ShareMode::percent, "33.3"}, {checking, ShareMode::percent, "66.7"}},
        "",
        std::nullopt};
    const SharesSaved saved = distribute_funds(db, whole, "2026-03-05");
    ASSERT_EQ(saved.transfers, 2) << saved.check_message.value_or("");
    zeros.push_back(source);
  }

  std::size_t checked = 0;
  for (const AccountWithBalance& card : list_accounts_with_balances(db)) {
    if (std::find(zeros.begin(), zeros.end(), card.id) == zeros.end()) continue;
    SCOPED_TRACE(card.name);
    EXPECT_EQ(card.balance, 0);
    EXPECT_FALSE(std::signbit(card.balance));
    const std::optional<AccountWithBalance> one = find_account_with_balance(db, card.id);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->balance, 0);
    EXPECT_FALSE(std::signbit(one->balance));
    ++checked;
  }
  EXPECT_EQ(checked, zeros.size());
}

}  // namespace
}  // namespace quor
