/*
 * Feeds typed forms, as strings, to the calculators and compares the figures with worked examples.
 * One test per calculator covers normal input, including blank fields, a decimal comma and the
 * limit on the analysis period. The last test gathers the forms that must give no result, then
 * checks two forms just inside the limits. Results are optionals, so the worked tests assert that
 * one exists before reading its figures.
 */
#include "core/calculators/loan_calculators.h"
#include "core/calculators/rent_vs_buy.h"
#include "core/calculators/retirement.h"
#include "core/calculators/vat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace quor::tools {
namespace {

// Figures are compared to the cent the pages print.
constexpr double kCent = 0.005;

TEST(Calculators, InstalmentAgainstCash) {
  auto worked = installment_breakdown({"20000", "2000", "24", "24"});
  ASSERT_TRUE(worked);
  // The loan is 20000 less 2000, so 18000 at 2% a month for 24 months. The payments add up to
  // 22840.31; less 18000 that is 4840.31 of interest, and with the deposit back on top the
  // contract costs 24840.31.
  EXPECT_NEAR(worked->contract.monthly_payment, 951.68, kCent);
  EXPECT_NEAR(worked->contract.total_interest, 4840.31, kCent);
  EXPECT_NEAR(worked->contract.contract_price, 24840.31, kCent);
  EXPECT_NEAR(worked->contract.difference_vs_cash, 4840.31, kCent);
  // A rate of "0" is typed, so it computes; a deposit left blank counts as 0.
  auto interest_free = installment_breakdown({"1200", "", "0", "12"});
  ASSERT_TRUE(interest_free);
  EXPECT_DOUBLE_EQ(interest_free->contract.monthly_payment, 100);
  EXPECT_DOUBLE_EQ(interest_free->contract.total_interest, 0);
  // The sentence repeats the rate and term as read, for the page to print in its own format.
  auto comma = installment_breakdown({"1200", "", "21,5", "12"});
  ASSERT_TRUE(comma);
  // 21.5 has an exact binary form, so plain equality holds once the comma is read as a decimal
  // point.
  EXPECT_EQ(comma->annual_rate, 21.5);
  EXPECT_EQ(comma->term_months, 12);
}

TEST(Calculators, VatBothWays) {
  struct Case {
    VatForm form;
    double excl, vat, incl;
  };
  // The first two rows are the same sale seen from either side: 100 plus 15%, and 115 divided by
  // 1.15. The third leaves the rate blank, which counts as 0, so nothing is added.
  for (const Case& c : std::vector<Case>{{{"excl", "100", "15"}, 100, 15, 115},
                                         {{"incl", "115", "15"}, 100, 15, 115},
                                         {{"excl", "100", ""}, 100, 0, 100}}) {
    auto result = vat_breakdown(c.form);
    ASSERT_TRUE(result) << c.form.mode << " " << c.form.amount;
    EXPECT_NEAR(result->excl, c.excl, 1e-9);
    EXPECT_NEAR(result->vat, c.vat, 1e-9);
    EXPECT_NEAR(result->incl, c.incl, 1e-9);
    EXPECT_EQ(result->rate, c.form.rate.empty() ? 0 : 15);
  }
}

TEST(Calculators, MortgageWithAndWithoutExtra) {
  auto plain = mortgage_breakdown({"1200000", "120000", "11.75", "20", ""});
  ASSERT_TRUE(plain);
  EXPECT_DOUBLE_EQ(plain->bond_amount, 1080000);
  EXPECT_NEAR(plain->deposit_percent, 10, 1e-9);
  // The bond of 1080000 is paid over 240 months; the totals use the unrounded payment, so 240
  // times the printed figure is off by almost a rand's worth of cents.
  EXPECT_NEAR(plain->payment, 11704.04, kCent);
  EXPECT_NEAR(plain->total_without_extra, 2808968.71, kCent);
  EXPECT_NEAR(plain->interest_without_extra, 1728968.71, kCent);
  EXPECT_FALSE(plain->payment_with_extra);
  EXPECT_FALSE(plain->total_with_extra);
  EXPECT_FALSE(plain->interest_with_extra);
  EXPECT_EQ(plain->months_saved, 0);
  EXPECT_EQ(plain->rate, 11.75);
  EXPECT_EQ(plain->term_years, 20);

  // Paid off in 207 of 240 months; the last month counts the whole payment and extra.
  auto extra = mortgage_breakdown({"1200000", "120000", "11.75", "20", "500"});
  ASSERT_TRUE(extra);
  EXPECT_NEAR(*extra->payment_with_extra, 12204.04, kCent);
  EXPECT_NEAR(*extra->total_with_extra, 2526235.51, kCent);
  // Both totals contain the same bond, so the interest saved is also the difference of the totals:
  // 2808968.71 less 2526235.51.
  EXPECT_NEAR(extra->interest_saved, 282733.20, kCent);
  EXPECT_EQ(extra->months_saved, 33);
  // 33 months saved are shown as 2 whole years and 9 months.
  EXPECT_EQ(extra->years_saved, 2);
  EXPECT_EQ(extra->rem_months, 9);

  auto no_rate = mortgage_breakdown({"1200000", "120000", "", "20", ""});
  ASSERT_TRUE(no_rate);
  // A blank rate counts as 0, which leaves the bond split evenly: 1080000 over 240 months is 4500.
  EXPECT_DOUBLE_EQ(no_rate->payment, 4500);
  EXPECT_DOUBLE_EQ(no_rate->interest_without_extra, 0);
}

TEST(Calculators, RentVersusBuy) {
  auto worked = rent_vs_buy_analysis({"1500000", "300000", "11.75", "20", "9500", "8", "7", "10"});
  ASSERT_TRUE(worked);
  EXPECT_NEAR(worked->mortgage_payment, 13004.48, kCent);
  EXPECT_NEAR(worked->property_value, 2950727.04, kCent);
  EXPECT_NEAR(worked->buy_net_worth, 2035108.20, kCent);
  // The deposit of 300000 plus 120 payments of 13004.48, to within rounding.
  EXPECT_NEAR(worked->buy_total_cost, 1860538.17, kCent);
  EXPECT_NEAR(worked->rent_total_cost, 1651468.12, kCent);
  EXPECT_NEAR(worked->buy_advantage, 1826038.16, kCent);
  // 9500 raised by 8% ten times: the rent after the analysed period, not the one paid in its tenth
  // year.
  EXPECT_NEAR(worked->final_rent, 20509.79, kCent);
  EXPECT_DOUBLE_EQ(worked->deposit_percent, 20);
  EXPECT_EQ(worked->analysis_years, 10);
  EXPECT_EQ(worked->rent_increase, 8);

  // The analysis never runs past the bond term.
  auto past_term =
      rent_vs_buy_analysis({"1500000", "300000", "11.75", "20", "9500", "8", "7", "30"});
  ASSERT_TRUE(past_term);
  EXPECT_EQ(past_term->analysis_years, 20);
  // After the full term the bond is paid off, so the net worth is the whole property value.
  EXPECT_NEAR(past_term->buy_net_worth, 1500000 * std::pow(1.07, 20), 0.01);
}

TEST(Calculators, Retirement) {
  auto worked = retirement_projection({"30", "65", "50000", "2500", "10", "5"});
  ASSERT_TRUE(worked);
  // Growth of 10% against inflation of 5% is 1.10 / 1.05 - 1, or 4.76%; plain subtraction would
  // give 5.
  EXPECT_NEAR(worked->real_rate_pct, 4.76, kCent);
  EXPECT_NEAR(worked->total_saved, 2949280.70, kCent);
  // Savings of 50000 plus 2500 for each of 420 months.
  EXPECT_DOUBLE_EQ(worked->total_contributed, 1100000);
  EXPECT_NEAR(worked->total_growth, 1849280.70, kCent);
  // Equals 4% of the total saved a year, divided by 12.
  EXPECT_NEAR(worked->monthly_income, 9830.94, kCent);
  EXPECT_EQ(worked->years, 35);
}

TEST(Calculators, LoanInYearsOrMonths) {
  for (LoanForm form :
       {LoanForm{"250000", "11.75", "5", "years"}, LoanForm{"250000", "11.75", "60", "months"}}) {
    auto loan = loan_breakdown(form);
    ASSERT_TRUE(loan) << form.term_type;
    EXPECT_EQ(loan->term_months, 60);
    EXPECT_NEAR(loan->monthly_payment, 5529.58, kCent);
    EXPECT_NEAR(loan->total_paid, 331774.81, kCent);
    EXPECT_NEAR(loan->total_interest, 81774.81, kCent);
    // The expected ratio has one decimal (81774.81 of 250000 is 32.71%), hence the wider
    // tolerance.
    EXPECT_NEAR(loan->interest_ratio, 32.7, 0.05);
  }
}

// Forms that give no result: each shows the tool's placeholder, never a figure that is not a
// number, and none starts a run of more than 100 years of months.
TEST(Calculators, FormsWithoutAResult) {
  // The calculators return different optional types, so each case wraps its call in a function
  // giving a bool; `what` names the case when it fails.
  struct Case {
    const char* what;
    std::function<bool()> has_result;
  };
  const std::vector<Case> cases = {
      {"instalment term 0",
       [] {
         return !!installment_breakdown({"20000", "", "24", "0"});
       }},
      {"instalment blank rate",
       [] {
         // Only the blank is refused: a typed "0" computes.
         return !!installment_breakdown({"20000", "", "", "24"});
       }},
      {"vat negative amount",
       [] {
         return !!vat_breakdown({"excl", "-100", "15"});
       }},
      {"vat unreadable amount",
       [] {
         return !!vat_breakdown({"excl", ".", "15"});
       }},
      {"vat total past the largest number",
       [] {
         // Doubling 1e308 passes the largest double, about 1.8e308, and becomes infinite.
         return !!vat_breakdown({"excl", "1e308", "100"});
       }},
      {"mortgage deposit equal to price",
       [] {
         // Leaves a bond of 0, which has no payment to show; the rent comparison accepts the same
         // deposit.
         return !!mortgage_breakdown({"1200000", "1200000", "11.75", "20", ""});
       }},
      {"mortgage blank term",
       [] {
         return !!mortgage_breakdown({"1200000", "", "11.75", "", ""});
       }},
      {"mortgage term over 100 years",
       [] {
         return !!mortgage_breakdown({"1200000", "", "11.75", "100.5", "500"});
       }},
      {"rent vs buy deposit above the price",
       [] {
         return !!rent_vs_buy_analysis({"1000000", "1200000", "11.75", "20", "9500", "", "", "10"});
       }},
      {"rent vs buy term over 100 years",
       [] {
         return !!rent_vs_buy_analysis({"1500000", "", "11.75", "101", "9500", "", "", "10"});
       }},
      {"rent vs buy period over 100 years",
       [] {
         // The bond term is within range here. The period is refused before it is cut to the term,
         // which would otherwise have made it 20.
         return !!rent_vs_buy_analysis({"1500000", "", "11.75", "20", "9500", "", "", "1e9"});
       }},
      {"retirement age equal to current age",
       [] {
         return !!retirement_projection({"30", "30", "50000", "2500", "10", "5"});
       }},
      {"loan amount 0",
       [] {
         return !!loan_breakdown({"0", "11.75", "5", "years"});
       }},
      {"loan term whose total overflows",
       [] {
         // Loans have no upper limit on the term, so this one is caught by the check on the
         // finished figures: 1e308 times 12 is infinite.
         return !!loan_breakdown({"250000", "11.75", "1e308", "years"});
       }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.has_result()) << c.what;
  // The longest term still computes, and so does a purchase without a bond.
  EXPECT_TRUE(mortgage_breakdown({"1200000", "", "11.75", "100", "500"}));
  EXPECT_TRUE(rent_vs_buy_analysis({"1000000", "1000000", "11.75", "20", "9500", "", "", "10"}));
}

}  // namespace
}  // namespace quor::tools
