/*
 * Checks the estimator against a fixed day, so the expected figures do not move with the clock.
 * Most estimates use a rand form with a lookup that fails the test when called; the test of rates
 * swaps in lookups that are offline, fail without a text, or give a fixed rate. The remaining
 * tests cover the restated income and the choice of tax years.
 */
#include "core/tax/tax_estimator.h"

#include "core/database/database_test_fixture.h"
#include "core/rates/rates_client.h"
#include "core/rates/rates_errors.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor::tools {
namespace {

// This day falls in 2026/2027, while rand_form names 2025/2026, so the estimates also show that
// the form's year wins over today's.
const CivilDate kToday{2026, 12, 17};

// A lookup for rand incomes, which must never ask for a rate.
double no_rate_needed(const std::string& from, const std::string&) {
  // Records the failure but lets the test run on; the 0 is returned only because a rate is
  // expected.
  ADD_FAILURE() << "asked for a rate from " << from;
  return 0;
}

TaxForm rand_form(const std::string& income) {
  TaxForm form;
  form.income = income;
  form.tax_year = "2025/2026";
  return form;
}

TEST(TaxEstimator, WorkedExampleAndItsInputRecord) {
  TaxForm form = rand_form("37500");
  form.members = "3";  // not on a medical aid: no members count
  TaxEstimate estimate = estimate_tax(form, no_rate_needed, kToday);
  // Comparing the whole dump pins the names, their order and the number form: the age is a double,
  // so it prints as 30.0.
  EXPECT_EQ(estimate.input.dump(),
            R"({"incomeAmount":37500.0,"incomeFrequency":"monthly","incomeCurrency":"ZAR",)"
            R"("fxRateToZAR":1.0,"age":30.0,"medicalMembers":0.0,)"
            R"("annualRetirementContribution":0.0,"taxYear":"2025/2026"})");
  const Json& result = estimate.result;
  EXPECT_EQ(result["taxYear"], "2025/2026");
  // 37500 a month times 12.
  EXPECT_EQ(result["grossAnnualZAR"], 450000);
  EXPECT_EQ(result["finalTaxPayableAnnual"], 84772);
  EXPECT_NEAR(result["netMonthly"].get<double>(), 30258.55, 0.005);
  EXPECT_EQ(result["marginalRate"], 0.31);
}

TEST(TaxEstimator, AgeAndMedicalMembersDefaults) {
  struct Case {
    std::string age;
    bool medical;
    std::string members;
    double expected_age, expected_members;
  };
  // Blank and "0" both count as not filled in, giving age 30 and, on a medical aid, one member.
  // The last case shows that a typed 4 is ignored without a medical aid.
  for (const Case& c : std::vector<Case>{{"", false, "", 30, 0},
                                         {"0", true, "", 30, 1},
                                         {"66", true, "0", 66, 1},
                                         {"45", true, "4", 45, 4},
                                         {"45", false, "4", 45, 0}}) {
    TaxForm form = rand_form("20000");
    form.age = c.age;
    form.medical = c.medical;
    form.members = c.members;
    Json input = estimate_tax(form, no_rate_needed, kToday).input;
    EXPECT_EQ(input["age"], c.expected_age) << "age \"" << c.age << "\"";
    EXPECT_EQ(input["medicalMembers"], c.expected_members) << "members \"" << c.members << "\"";
  }
}

TEST(TaxEstimator, IncomeFirstThenTheRate) {
  auto refusal = [](TaxForm form, const finance::RateLookup& lookup) {
    return testing::refusal_of([&] { estimate_tax(form, lookup, kToday); });
  };
  TaxForm dollars = rand_form("3000");
  dollars.currency = "USD";
  // The form is in dollars, so a lookup made before the income check would reach no_rate_needed
  // and fail the test.
  for (const char* income : {"", "0", "abc"}) {
    TaxForm form = dollars;
    form.income = income;
    EXPECT_EQ(refusal(form, no_rate_needed), "Enter your income first.") << income;
  }

  // The process's client, offline, with no saved rates.
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  finance::RatesClient rates(store, finance::RatesService("http://127.0.0.1:9"));
  // Offline and with nothing saved, the client has no rate to give and must refuse.
  rates.set_online(false);
  auto client = [&](const std::string& from, const std::string& to) {
    return rates.fetch_rate(from, to);
  };
  // A lookup's own text reaches the user unchanged. The next lookup throws an empty one, which is
  // replaced by the general message.
  EXPECT_EQ(refusal(dollars, client), finance::offline_rates_message());
  // The return type is spelled out because a lambda that only throws would be deduced as void,
  // which does not fit a lookup returning double.
  auto silent = [](const std::string&, const std::string&) -> double {
    throw std::runtime_error("");
  };
  EXPECT_EQ(refusal(dollars, silent), "Could not fetch the exchange rate.");

  auto rate = [](const std::string& from, const std::string& to) {
    // The income's currency comes first and rand second; the other way round would ask for the
    // inverse rate.
    EXPECT_EQ(from + to, "USDZAR");
    return 18.5;
  };
  TaxEstimate converted = estimate_tax(dollars, rate, kToday);
  EXPECT_EQ(converted.input["incomeCurrency"], "USD");
  EXPECT_EQ(converted.input["fxRateToZAR"], 18.5);
  // 3000 a month is 36000 dollars a year, or 666000 rand.
  EXPECT_EQ(converted.result["grossAnnualZAR"], 3000 * 12 * 18.5);
}

TEST(TaxEstimator, IncomeRestatedForTheOtherFrequency) {
  struct Case {
    std::string income, frequency, expected;
  };
  // 1000 / 12 is cut to two decimals, while 0.5 * 12 prints as "6" without any. A lone dot is not
  // a number, so it stays as typed.
  for (const Case& c : std::vector<Case>{{"450000", "monthly", "37500"},
                                         {"37500", "annual", "450000"},
                                         {"1000", "monthly", "83.33"},
                                         {"0.5", "annual", "6"},
                                         {"", "annual", ""},
                                         {".", "monthly", "."}})
    EXPECT_EQ(income_for_frequency(c.income, c.frequency), c.expected) << c.income;
}

TEST(TaxEstimator, TaxYearChoicesNameTheRealCurrentYear) {
  TaxYearChoices now = tax_year_choices(kToday);
  EXPECT_EQ(now.current, "2026/2027");
  EXPECT_EQ(now.selected, "2026/2027");
  // The years come in key order, so index 2 is the latest one known.
  ASSERT_EQ(now.years.size(), 3u);
  EXPECT_EQ(now.years[1].retirement_cap, 350000);
  EXPECT_EQ(now.years[2].retirement_cap, 430000);
  // Compared with a tolerance because a fraction times 100 can miss 27.5 by a rounding error.
  EXPECT_NEAR(now.years[2].retirement_percent, 27.5, 1e-9);
  // The page's tip states the rebate of the year it states the cap of.
  EXPECT_EQ(now.years[1].primary_rebate, 17235);
  EXPECT_EQ(now.years[2].primary_rebate, 17820);
  // A year the tables lack is still named, and the year whose rules apply is preselected.
  TaxYearChoices later = tax_year_choices({2027, 3, 1});
  // The South African tax year starts on 1 March, so this day is the first of 2027/2028.
  EXPECT_EQ(later.current, "2027/2028");
  EXPECT_EQ(later.selected, "2026/2027");
}

}  // namespace
}  // namespace quor::tools
