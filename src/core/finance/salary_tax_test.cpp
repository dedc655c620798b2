/*
 * Checks the tax year lookup, the tax tables and the salary tax estimate, from the single steps up
 * to whole returns. The single steps are tried on both sides of their limits: bracket edges, ages,
 * the UIF ceiling and the retirement cap. The whole returns then show that the steps are applied
 * in the right order. Expected amounts belong to a named tax year, so a change to that year's
 * table means changing them here too.
 */
#include "core/finance/salary_tax.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

// The parsed result is dereferenced unchecked, so `text` must be a valid date.
CivilDate date(const char* text) {
  return *parse_civil_date(text);
}

// The cases pair the last day of February with the first of March, where the key changes. `key` is
// the year the date belongs to and `rules` the year whose table is used.
TEST(TaxYearKey, FollowsTheFirstOfMarchAndNamesTheRealYear) {
  struct Case {
    const char* date;
    const char* key;
    const char* rules;
  };
  // Years outside the tables keep their own key; only the rules fall back to the latest year.
  const Case cases[] = {
      {"2026-02-28", "2025/2026", "2025/2026"}, {"2026-03-01", "2026/2027", "2026/2027"},
      {"2025-01-15", "2024/2025", "2024/2025"}, {"2027-02-28", "2026/2027", "2026/2027"},
      {"2027-03-15", "2027/2028", "2026/2027"}, {"2023-05-10", "2023/2024", "2026/2027"},
  };
  for (const auto& c : cases) {
    std::string key = current_tax_year_key(date(c.date));
    EXPECT_EQ(key, c.key) << c.date;
    EXPECT_EQ(get_tax_year(key).key, c.rules) << c.date;
  }
}

TEST(TaxTables, KnowsThreeYearsAndFallsBackToTheLatest) {
  EXPECT_EQ(list_tax_year_keys(),
            (std::vector<std::string>{"2024/2025", "2025/2026", "2026/2027"}));
  // An empty or unknown key gives the latest year instead of an error.
  EXPECT_EQ(get_tax_year("").key, "2026/2027");
  EXPECT_EQ(get_tax_year("nonsense").key, "2026/2027");
  EXPECT_EQ(get_tax_year("2024/2025").rebates.primary, 17235);
  EXPECT_EQ(get_tax_year("2026/2027").retirement_deduction.annual_cap, 430000);
}

// A wrong `base` in a table would make the bracket formula and the slices disagree.
TEST(TaxTables, EachBaseIsTheTaxOfTheBracketsBelow) {
  for (const auto& rules : TAX_YEARS) {
    // Running tax of the full brackets so far. In 2025/2026 the first one adds 237100 * 0.18 =
    // 42678, which must be the base of the second. The open top bracket adds nothing.
    double below = 0;
    for (const auto& bracket : rules.brackets) {
      EXPECT_DOUBLE_EQ(bracket.base, below) << rules.key << " at " << bracket.lower_edge;
      if (bracket.up_to) below += (*bracket.up_to - bracket.lower_edge) * bracket.rate;
    }
  }
}

TEST(IncomeTax, BracketEdgesAndSlices) {
  const TaxYearRules& a = get_tax_year("2025/2026");
  // The income sits exactly on the first upper edge, so it is taxed at 18 % throughout and gives
  // one slice.
  IncomeTaxResult on_edge = compute_income_tax(237100, a);
  EXPECT_DOUBLE_EQ(on_edge.gross_tax, 42678);
  EXPECT_EQ(on_edge.marginal_rate, 0.18);
  ASSERT_EQ(on_edge.slices.size(), 1u);

  // One rand more moves the marginal rate to 26 %, but only that rand is taxed at it.
  IncomeTaxResult above = compute_income_tax(237101, a);
  EXPECT_EQ(above.marginal_rate, 0.26);
  EXPECT_NEAR(above.gross_tax, 42678.26, 1e-9);
  ASSERT_EQ(above.slices.size(), 2u);
  EXPECT_DOUBLE_EQ(above.slices[1].income_in_slice, 1);

  EXPECT_TRUE(compute_income_tax(0, a).slices.empty());
  EXPECT_EQ(compute_income_tax(-5000, a).gross_tax, 0);

  // High enough to reach all seven brackets. The slices must add up to the tax that the bracket
  // formula gives by a separate route.
  IncomeTaxResult top = compute_income_tax(2000000, a);
  EXPECT_EQ(top.marginal_rate, 0.45);
  double sum = 0;
  for (const auto& slice : top.slices) sum += slice.tax_on_slice;
  EXPECT_NEAR(sum, top.gross_tax, 1e-6);
  EXPECT_EQ(top.slices.size(), 7u);
}

TEST(TaxRebate, AddsByAge) {
  const TaxYearRules& rules = get_tax_year("2025/2026");
  // Each age limit is tested one year below and exactly on it, as the rebate starts at 65 and 75
  // themselves.
  EXPECT_EQ(tax_rebate(64, rules), 17235);
  EXPECT_EQ(tax_rebate(65, rules), 17235 + 9444);
  EXPECT_EQ(tax_rebate(74, rules), 17235 + 9444);
  EXPECT_EQ(tax_rebate(75, rules), 17235 + 9444 + 3145);
}

TEST(MedicalTaxCredit, IsAnnualPerMember) {
  const TaxYearRules& rules = get_tax_year("2025/2026");
  EXPECT_EQ(medical_tax_credit(0, rules), 0);
  EXPECT_EQ(medical_tax_credit(-1, rules), 0);
  // 12 months at 364 for the first member.
  EXPECT_EQ(medical_tax_credit(1, rules), 4368);
  // Two members at 364 and two at 246 make 1220 a month, or 14640 a year.
  EXPECT_EQ(medical_tax_credit(4, rules), 14640);
}

TEST(Uif, IsCappedAtTheCeiling) {
  const TaxYearRules& rules = get_tax_year("2026/2027");
  EXPECT_NEAR(uif_contribution(10000, rules), 100, 1e-9);
  // Exactly at the ceiling: 1 % of 17712. The higher income below must give the same amount.
  EXPECT_NEAR(uif_contribution(17712, rules), 177.12, 1e-9);
  EXPECT_NEAR(uif_contribution(90000, rules), 177.12, 1e-9);
  EXPECT_EQ(uif_contribution(-100, rules), 0);
}

TEST(RetirementDeduction, LimitedByShareAndCap) {
  const TaxYearRules& rules = get_tax_year("2025/2026");
  // 27.5 % of the income would be 550000, so the cap of 350000 decides.
  EXPECT_EQ(compute_retirement_deduction(600000, 2000000, rules), 350000);
  // Here the share decides: 27.5 % of 600000 is 165000, below both the cap and the contribution.
  EXPECT_EQ(compute_retirement_deduction(200000, 600000, rules), 165000);
  EXPECT_EQ(compute_retirement_deduction(10000, 600000, rules), 10000);
  EXPECT_EQ(compute_retirement_deduction(-10000, 600000, rules), 0);
  // A negative income makes the limit negative, which counts as 0 and not as a negative deduction.
  EXPECT_EQ(compute_retirement_deduction(10000, -600000, rules), 0);
  EXPECT_EQ(compute_retirement_deduction(600000, 2000000, get_tax_year("2026/2027")), 430000);
}

TEST(TaxReturn, MonthlySalaryWithoutExtras) {
  // The values follow the field order of TaxReturnInput: year, frequency, amount, exchange rate,
  // retirement contribution, age, medical members.
  TaxReturnInput input{"2025/2026", "monthly", 37500, 1, 0, 30, 0};
  TaxReturnEstimate e = compute_tax_return(input, date("2025-06-01"));
  EXPECT_EQ(e.tax_year, "2025/2026");
  EXPECT_DOUBLE_EQ(e.gross_annual_zar, 450000);
  EXPECT_DOUBLE_EQ(e.gross_tax, 102007);
  // 102007 less the primary rebate of 17235. Without medical members this is also the final tax.
  EXPECT_DOUBLE_EQ(e.tax_after_rebates, 84772);
  EXPECT_DOUBLE_EQ(e.final_tax_payable_annual, 84772);
  EXPECT_NEAR(e.final_tax_payable_monthly, 7064.33, 0.005);
  EXPECT_NEAR(e.uif_monthly, 177.12, 1e-9);
  EXPECT_NEAR(e.uif_annual, 2125.44, 1e-9);
  // 450000 - 84772 - 2125.44.
  EXPECT_NEAR(e.net_annual, 363102.56, 1e-6);
  EXPECT_NEAR(e.net_monthly, 30258.55, 0.005);
  EXPECT_NEAR(e.effective_rate, 18.84, 0.005);
  EXPECT_EQ(e.marginal_rate, 0.31);
}

TEST(TaxReturn, PensionerWithRetirementAndMedicalAid) {
  TaxReturnInput input{"2026/2027", "annual", 600000, 1, 200000, 66, 3};
  TaxReturnEstimate e = compute_tax_return(input, date("2026-06-01"));
  // Of the 200000 contributed only 27.5 % of 600000 is deductible, which leaves 435000 to be
  // taxed.
  EXPECT_DOUBLE_EQ(e.retirement_deduction, 165000);
  EXPECT_DOUBLE_EQ(e.taxable_income, 435000);
  EXPECT_DOUBLE_EQ(e.gross_tax, 96087);
  ASSERT_EQ(e.bracket_breakdown.size(), 3u);
  // Rate, income and tax of each slice; the three taxes add up to the gross tax of 96087.
  const double slices[][3] = {{0.18, 245100, 44118}, {0.26, 138000, 35880}, {0.31, 51900, 16089}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(e.bracket_breakdown[i].bracket_rate, slices[i][0]);
    EXPECT_NEAR(e.bracket_breakdown[i].income_in_slice, slices[i][1], 1e-9);
    EXPECT_NEAR(e.bracket_breakdown[i].tax_on_slice, slices[i][2], 1e-9);
  }
  EXPECT_DOUBLE_EQ(e.rebate, 27585);
  EXPECT_DOUBLE_EQ(e.medical_credit, 12072);
  // 96087 - 27585 - 12072: the rebate comes off first, then the credit.
  EXPECT_DOUBLE_EQ(e.final_tax_payable_annual, 56430);
  EXPECT_DOUBLE_EQ(e.final_tax_payable_monthly, 4702.5);
  // Only tax and UIF are taken from the gross 600000; the retirement contribution itself is not
  // subtracted.
  EXPECT_NEAR(e.net_annual, 541444.56, 1e-6);
}

TEST(TaxReturn, ForeignIncomeIsConvertedFirst) {
  // 2000 a month at 18 rand is 36000 a month, so both inputs must end in the same tax.
  TaxReturnInput usd{"2025/2026", "monthly", 2000, 18, 0, 40, 0};
  TaxReturnInput zar{"2025/2026", "monthly", 36000, 1, 0, 40, 0};
  TaxReturnEstimate a = compute_tax_return(usd, date("2025-06-01"));
  TaxReturnEstimate b = compute_tax_return(zar, date("2025-06-01"));
  EXPECT_DOUBLE_EQ(a.gross_annual_zar, 432000);
  EXPECT_DOUBLE_EQ(a.final_tax_payable_annual, b.final_tax_payable_annual);
}

TEST(TaxReturn, ZeroIncomeOwesNothing) {
  // The contribution, age and medical members would each lower the tax, but with no income every
  // step must stop at zero and the effective rate must not divide by zero.
  TaxReturnInput input{"2025/2026", "annual", 0, 1, 5000, 80, 2};
  TaxReturnEstimate e = compute_tax_return(input, date("2025-06-01"));
  EXPECT_EQ(e.retirement_deduction, 0);
  EXPECT_EQ(e.gross_tax, 0);
  EXPECT_TRUE(e.bracket_breakdown.empty());
  EXPECT_EQ(e.tax_after_rebates, 0);
  EXPECT_EQ(e.final_tax_payable_annual, 0);
  EXPECT_EQ(e.uif_annual, 0);
  EXPECT_EQ(e.net_annual, 0);
  EXPECT_EQ(e.effective_rate, 0);
}

TEST(TaxReturn, WithoutAYearUsesTheRulesOfToday) {
  TaxReturnInput input{std::nullopt, "annual", 300000, 1, 0, 30, 0};
  EXPECT_EQ(compute_tax_return(input, date("2025-02-28")).tax_year, "2024/2025");
  EXPECT_EQ(compute_tax_return(input, date("2025-03-01")).tax_year, "2025/2026");
  // This date falls in 2027/2028, which has no table, so the estimate names the year whose rules
  // it used.
  EXPECT_EQ(compute_tax_return(input, date("2027-03-15")).tax_year, "2026/2027");
  // A year given in the input takes precedence over the date, and an unknown one falls back the
  // same way.
  input.tax_year = "2031/2032";
  EXPECT_EQ(compute_tax_return(input, date("2025-03-01")).tax_year, "2026/2027");
}

}  // namespace
}  // namespace quor::finance
