/*
 * Checks the interest functions against figures worked out by hand or from the closed formula.
 * Amounts that pass through powers or divisions are compared within a tolerance, and whole-number
 * results exactly. The payoff cases cover the three ways a schedule can end: paid off, refused as
 * too low, and stopped at the month limit.
 */
#include "core/finance/interest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace quor::finance {
namespace {

TEST(ProjectGrowth, SimpleAndCompound) {
  // With a zero rate only the contributions add up: 10000 + 12 * 100.
  EXPECT_NEAR(project_growth(10000, 0, 1, "compound", Compounding::monthly, 100), 11200, 1e-9);
  EXPECT_NEAR(project_growth(10000, 10, 5, "simple", Compounding::annually), 15000, 1e-9);
  EXPECT_NEAR(project_growth(10000, 12, 1, "compound", Compounding::monthly),
              10000 * std::pow(1.01, 12), 1e-9);
  // Contributions at the end of every period, each compounding after it.
  EXPECT_NEAR(project_growth(0, 12, 0.25, "anything", Compounding::monthly, 100),
              100 * (1.01 * 1.01 + 1.01 + 1), 1e-9);
  // One month of daily compounding is a fractional number of days.
  EXPECT_NEAR(project_growth(1000, 36.5, 1.0 / 12, "compound", Compounding::daily),
              1000 * std::pow(1.001, 365.0 / 12), 1e-9);
}

TEST(Interest, DailyHourlyAndEffectiveRate) {
  // A year's interest is 3650, which is 10 for each of 365 days.
  EXPECT_NEAR(daily_interest(36500, 10), 10, 1e-12);
  EXPECT_NEAR(hourly_interest(36500, 10), 10.0 / 24, 1e-12);
  // 1.01 to the 12th power is about 1.1268, so 12 % nominal yields 12.68 %.
  EXPECT_NEAR(effective_annual_rate(12, Compounding::monthly), 12.68, 0.005);
  EXPECT_NEAR(effective_annual_rate(12, Compounding::annually), 12, 1e-12);
  EXPECT_EQ(periods_per_year(parse_compounding("daily")), 365);
  EXPECT_THROW(parse_compounding("weekly"), std::invalid_argument);
}

TEST(LoanPayment, AmortisedAndInterestFree) {
  EXPECT_NEAR(loan_payment(100000, 12, 12), 8884.88, 0.005);
  EXPECT_DOUBLE_EQ(loan_payment(100000, 0, 12), 100000.0 / 12);
}

TEST(PayoffSchedule, MonthsInterestAndTheTooLowRule) {
  PayoffScheduleResult card = payoff_schedule(10000, 18, 500);
  EXPECT_FALSE(card.payment_too_low);
  EXPECT_EQ(card.months_to_payoff, 24);
  EXPECT_NEAR(*card.total_interest_paid, 1978.27, 0.005);
  // 24 full payments would be 12000; the total is lower because the last one is counted only in
  // part.
  EXPECT_NEAR(*card.total_paid, 11978.27, 0.005);

  // The first month's interest is exactly 150: the balance would never fall.
  PayoffScheduleResult too_low = payoff_schedule(10000, 18, 150);
  EXPECT_TRUE(too_low.payment_too_low);
  EXPECT_EQ(too_low.months_to_payoff, std::nullopt);
  EXPECT_EQ(too_low.total_interest_paid, std::nullopt);
  EXPECT_EQ(too_low.total_paid, std::nullopt);

  // Without interest the balance falls by exactly 1000 a month and reaches zero on the 12th
  // payment, so exact comparison works.
  PayoffScheduleResult free = payoff_schedule(12000, 0, 1000);
  EXPECT_EQ(free.months_to_payoff, 12);
  EXPECT_EQ(free.total_interest_paid, 0);
  EXPECT_EQ(free.total_paid, 12000);
}

TEST(PayoffSchedule, StopsAtTheCapWithTheFiguresReached) {
  // A millionth above the first month's interest: more than 100 years to pay.
  PayoffScheduleResult slow = payoff_schedule(10000, 18, 150.000001);
  EXPECT_FALSE(slow.payment_too_low);
  EXPECT_EQ(slow.months_to_payoff, 1200);
  // Nearly all of each payment goes to interest, about 150 a month over 1200 months. The balance
  // is still open at the limit, yet total_paid includes the whole starting balance.
  EXPECT_GT(*slow.total_interest_paid, 170000);
  EXPECT_DOUBLE_EQ(*slow.total_paid, 10000 + *slow.total_interest_paid);
}

TEST(ContractVsCash, InstalmentAndExtraCost) {
  // 18000 is financed at 2 % a month. The 24 instalments come to 22840.31, and the deposit of 2000
  // brings the total to 24840.31.
  ContractVsCashResult r = contract_vs_cash(20000, 2000, 24, 24);
  EXPECT_NEAR(r.monthly_payment, 951.68, 0.005);
  EXPECT_NEAR(r.total_paid, 24840.31, 0.005);
  EXPECT_EQ(r.contract_price, r.total_paid);
  EXPECT_NEAR(r.total_interest, 4840.31, 0.005);
  EXPECT_EQ(r.difference_vs_cash, r.total_interest);

  // Nothing is financed, so the total paid is the deposit alone: 1500 - 1000 = 500 above the cash
  // price.
  ContractVsCashResult deposit_above = contract_vs_cash(1000, 1500, 24, 12);
  EXPECT_EQ(deposit_above.monthly_payment, 0);
  EXPECT_EQ(deposit_above.difference_vs_cash, 500);
}

}  // namespace
}  // namespace quor::finance
