/*
 * Runs detect_subscriptions end to end on a database filled with raw rows and checks the JSON
 * answer. The first test mixes charges that form patterns with near misses, such as a same-day
 * pair, transfers and income, then compares every pattern in order of monthly cost. The second
 * moves the current day to show which charges the cut-off lets in.
 */
#include "core/dashboard/subscription_commands.h"

#include "core/dashboard/dashboard_test_fixture.h"
#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class SubscriptionCommands : public testing::DashboardCommandsTest<add_subscription_commands> {
 protected:
  // Takes a positive amount and stores it negative, as an expense; the dates need not be a month
  // apart.
  void monthly_charges(const std::string& description, double amount,
                       std::initializer_list<const char*> dates) {
    for (const char* date : dates) row(date, description, -amount, "expense");
  }
};

// Today 31 August 2025: the cut-off is 3 March.
TEST_F(SubscriptionCommands, DetectsPatternsOverTheLastSixMonths) {
  // The references differ in case and in digit runs of four or eight, yet all normalize to
  // "gymclub" and form one pattern.
  const char* gym_references[] = {"GYM.CLUB 12345678", "Gym.Club 1234",     "GYM.CLUB 87654321",
                                  "Gym.Club 5678",     "GYM.CLUB 11112222", "Gym.Club 9999"};
  // Gaps of 31, 30, 31, 30 and 31 days give the median of 31 expected below.
  const char* gym_dates[] = {"2025-03-05", "2025-04-05", "2025-05-05",
                             "2025-06-05", "2025-07-05", "2025-08-05"};
  for (int i = 0; i < 6; ++i) row(gym_dates[i], gym_references[i], -99.99, "expense");
  // Same normalized text as above but a cent dearer, so it is expected as a pattern of its own.
  monthly_charges("Gym.Club", 100, {"2025-05-20", "2025-06-20"});
  // Gaps 0 and 30: the median of 15 is bi-weekly.
  monthly_charges("Parking", 20, {"2025-07-01", "2025-07-01", "2025-07-31"});
  // A same-day pair alone has a median gap of 0.
  monthly_charges("Coffee", 35, {"2025-08-01", "2025-08-01"});
  // The day before the cut-off is out, the cut-off itself in.
  monthly_charges("Magazine", 50, {"2025-03-02", "2025-03-03", "2025-04-03"});
  // Two charges are enough: their single gap of 30 days reads as monthly.
  monthly_charges("Rent", 1000, {"2025-06-01", "2025-07-01"});
  // Evenly spaced like a subscription, but each row carries a transfer pair, and no Savings
  // pattern is expected.
  for (const char* date : {"2025-06-01", "2025-07-01", "2025-08-01"})
    row(date, "Savings", -500, "expense", std::string("pair-") + date);
  // Income a month apart, likewise expected to give no pattern.
  row("2025-06-25", "Salary", 3000, "income");
  row("2025-07-25", "Salary", 3000, "income");

  // Linked whether active or not, at 0.005 apart; a whole cent apart is not linked, even where
  // 1000.01 - 1000.00 falls short of 0.01 in binary.
  item("GymClub", 99.985, "expense", "monthly", "2025-09-01", false);
  item("RENT", 1000.01, "expense", "monthly", "2025-09-02");
  item("Car wash", 100, "expense", "weekly", "2025-09-03");
  // Fourth item inserted, hence the linked id 4: the first item's 99.985 is 0.015 away from 100.
  item("Gym.Club", 100, "expense", "monthly", "2025-09-20");
  item("Salary", 3000, "income", "monthly", "2025-09-25");

  const Json answer = call("detect_subscriptions", {{"today", "2025-08-31"}});
  struct Expected {
    const char* description;
    double amount;
    int count;
    const char* frequency;
    double monthly;
    const char* first_seen;
    const char* last_seen;
    int average_days;
    Json linked;
  };
  const Expected expected[] = {
      {"Rent", 1000, 2, "monthly", 1000, "2025-06-01", "2025-07-01", 30, nullptr},
      {"Gym.Club", 100, 2, "monthly", 100, "2025-05-20", "2025-06-20", 31, 4},
      {"GYM.CLUB 12345678", 99.99, 6, "monthly", 99.99, "2025-03-05", "2025-08-05", 31, 1},
      {"Magazine", 50, 2, "monthly", 50, "2025-03-03", "2025-04-03", 31, nullptr},
      {"Parking", 20, 3, "biweekly", 20.0 * 26 / 12, "2025-07-01", "2025-07-31", 15, nullptr},
  };
  const Json& patterns = answer["patterns"];
  // Stops here on a wrong count, since the loop indexes expected by the position in patterns.
  ASSERT_EQ(patterns.size(), std::size(expected)) << patterns.dump(1);
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const Json& p = patterns[i];
    const Expected& e = expected[i];
    EXPECT_EQ(p["description"], e.description) << i;
    EXPECT_EQ(p["amount"], e.amount) << i;
    EXPECT_EQ(p["count"], e.count) << i;
    EXPECT_EQ(p["frequency"], e.frequency) << i;
    EXPECT_DOUBLE_EQ(p["monthlyCost"], e.monthly) << i;
    EXPECT_DOUBLE_EQ(p["annualCost"], e.monthly * 12) << i;
    EXPECT_EQ(p["firstSeen"], e.first_seen) << i;
    EXPECT_EQ(p["lastSeen"], e.last_seen) << i;
    EXPECT_EQ(p["averageDays"], e.average_days) << i;
    EXPECT_EQ(p["linkedRecurringId"], e.linked) << i;
  }
  // Third by monthly cost: 99.99 comes after 1000 and 100.
  const Json& gym = patterns[2];
  EXPECT_EQ(gym["normalizedDesc"], "gymclub");
  EXPECT_NEAR(answer["totalMonthly"], 1000 + 100 + 99.99 + 50 + 20.0 * 26 / 12, 1e-9);
  EXPECT_NEAR(answer["totalAnnual"], (1000 + 100 + 99.99 + 50 + 20.0 * 26 / 12) * 12, 1e-9);

  // The active items in due order, the salary among them but not in the monthly total.
  std::vector<std::string> recurring;
  for (const Json& item : answer["recurring"]) recurring.push_back(item["description"]);
  EXPECT_EQ(recurring, (std::vector<std::string>{"RENT", "Car wash", "Gym.Club", "Salary"}));
  // Car wash adds 100 * 52 / 12, about 433.33; the inactive GymClub adds nothing.
  EXPECT_NEAR(answer["recurringMonthlyTotal"], 1000.01 + 100.0 * 52 / 12 + 100, 1e-9);
}

TEST_F(SubscriptionCommands, TodayComesFromTheClockUnlessGiven) {
  // One gap of 31 days, so the pattern exists only while both dates are inside the cut-off.
  monthly_charges("Stream", 99, {"2025-03-02", "2025-04-02"});
  {
    // Cut-off 3 March: the charge of 2 March drops out and one alone makes no pattern.
    testing::ScopedEnv today("QUOR_TODAY", "2025-08-31");
    EXPECT_EQ(call("detect_subscriptions")["patterns"].size(), 0u);
  }
  testing::ScopedEnv today("QUOR_TODAY", "2025-10-15");
  // A null today counts as not given, so the cut-off is 15 April and both charges are out.
  EXPECT_EQ(call("detect_subscriptions", {{"today", nullptr}})["patterns"].size(), 0u);
  // The argument wins over the environment: 30 August puts the cut-off on 2 March, which is still
  // included.
  EXPECT_EQ(call("detect_subscriptions", {{"today", "2025-08-30"}})["patterns"].size(), 1u);
  // 2025 is no leap year, so a well-formed date can still be refused.
  EXPECT_EQ(refusal("detect_subscriptions", {{"today", "2025-02-29"}}),
            "Today must be a date written YYYY-MM-DD, not \"2025-02-29\"");
}

}  // namespace
}  // namespace quor
