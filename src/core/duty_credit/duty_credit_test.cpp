/*
 * Checks the import-duty estimate, the credit score and the six-month cut-off on worked examples,
 * without a database. Tables of cases hold inputs beside the figures expected from them, and the
 * failure text names the input where one case must be told from another. Further checks cover
 * input that gives no estimate, the edges of the utilisation bands and choices the score tables do
 * not hold.
 */
#include "core/duty_credit/credit_score.h"
#include "core/duty_credit/import_duty.h"

#include <gtest/gtest.h>

namespace quor::tools {
namespace {

// Half a cent, so a sum passes when it is right to the nearest cent.
constexpr double kCent = 0.005;

TEST(ImportDuty, TheWorkedImports) {
  struct Case {
    ImportDutyForm form;
    double duty_rate, customs_duty, ad_valorem_tax, vat, landed;
    bool sadc;
  };
  // VAT in these rows is 15 % of the value plus duty plus ad valorem tax. For the first, 15 000 +
  // 3 000 = 18 000 gives 2 700 and lands at 20 700; for Botswana, 15 000 + 2 250 = 17 250 gives 2
  // 587.50.
  const std::vector<Case> cases = {
      // The region's 20 % beats the 7.5 % of electronics.
      {{"15000", "United States", "electronics", true}, 20, 3000, 0, 2700, 20700, false},
      {{"15000", "Botswana", "luxury", true}, 0, 0, 2250, 2587.50, 19837.50, true},
      // Books carry 0 %, but Europe's 18 % applies.
      {{"15000", "United Kingdom", "books", true}, 18, 2700, 0, 2655, 20355, false},
      // No country: 20 %, or the kind's rate when higher.
      {{"1000", "", "general", true}, 20, 200, 0, 180, 1380, false},
      {{"1000", "", "clothing", false}, 40, 400, 0, 0, 1400, false},
  };
  for (const Case& c : cases) {
    std::optional<ImportDutyEstimate> e = import_duty_estimate(c.form);
    // Stops the test here, since the checks below read through the optional.
    ASSERT_TRUE(e) << c.form.country;
    EXPECT_DOUBLE_EQ(e->duty_rate, c.duty_rate) << c.form.country;
    EXPECT_NEAR(e->customs_duty, c.customs_duty, kCent) << c.form.country;
    EXPECT_NEAR(e->ad_valorem_tax, c.ad_valorem_tax, kCent) << c.form.country;
    EXPECT_NEAR(e->vat_on_import, c.vat, kCent) << c.form.country;
    EXPECT_NEAR(e->total_landed_cost, c.landed, kCent) << c.form.country;
    EXPECT_EQ(e->is_sadc, c.sadc) << c.form.country;
  }
  // Duty of 3 000 and VAT of 2 700 make 5 700, which is 38 % of 15 000.
  std::optional<ImportDutyEstimate> us = import_duty_estimate(cases[0].form);
  EXPECT_NEAR(us->total_duty_and_tax, 5700, kCent);
  EXPECT_NEAR(us->duty_and_tax_percent, 38.0, 1e-9);
  for (const char* value : {"", "0", "x"})
    EXPECT_FALSE(import_duty_estimate({value, "", "general", true})) << value;
}

// Pinning the first and last country shows when an entry is added or lost at either end, and the
// loops catch blank ones.
TEST(ImportDuty, TheListsAreWhole) {
  for (const ImportCountry& country : IMPORT_DUTY_COUNTRIES) EXPECT_FALSE(country.name.empty());
  EXPECT_EQ(IMPORT_DUTY_COUNTRIES.front().name, "South Africa");
  EXPECT_EQ(IMPORT_DUTY_COUNTRIES.back().name, "New Zealand");
  for (const ImportItemType& type : IMPORT_ITEM_TYPES) EXPECT_FALSE(type.label.empty());
}

TEST(CreditScore, TheWorkedProfiles) {
  std::optional<CreditScoreEstimate> good =
      credit_score_estimate({"on-time", "25", "3-5", "2", "none"});
  ASSERT_TRUE(good);
  // The factors add 35 + 24 + 9 + 6.5 + 10 = 84.5. History length scores 60, just under the 65 of
  // the credit mix, and so is the weakest.
  EXPECT_NEAR(good->weighted_score, 84.5, 1e-9);
  EXPECT_EQ(good->estimated_score, 765);
  EXPECT_EQ(good->rating, "Excellent");
  EXPECT_EQ(good->rating_color, "#4ade80");
  EXPECT_EQ(good->weakest_factor, "Length of Credit History");

  std::optional<CreditScoreEstimate> poor =
      credit_score_estimate({"often-late", "90", "<1", "1", "6+"});
  ASSERT_TRUE(poor);
  // This profile takes the lowest score of every factor: 5.25 + 3 + 3 + 3 + 1 = 15.25, so 384 is
  // the least an estimate can come to.
  EXPECT_NEAR(poor->weighted_score, 15.25, 1e-9);
  EXPECT_EQ(poor->estimated_score, 384);
  EXPECT_EQ(poor->rating, "Very Poor");
  // Utilisation and inquiries tie at 10; the first in factor order gives the tip.
  EXPECT_EQ(poor->weakest_factor, "Credit Utilization");
  // Only the start is compared, enough to tell this tip from the others.
  EXPECT_EQ(poor->tip.substr(0, 40), "Try to keep your credit card balances be");
}

TEST(CreditScore, UtilisationBoundsAndUnknownChoices) {
  // Values on and beside the bounds show which band owns them: 10 already drops to 80, while 30,
  // 50 and 75 keep the score of the band they end.
  for (auto [typed, score] : {std::pair{"9.99", 100.0},
                              {"10", 80.0},
                              {"30", 80.0},
                              {"30.5", 50.0},
                              {"50", 50.0},
                              {"75", 25.0},
                              {"75.1", 10.0}}) {
    std::optional<CreditScoreEstimate> e =
        credit_score_estimate({"on-time", typed, "3-5", "2", "none"});
    ASSERT_TRUE(e) << typed;
    EXPECT_EQ(e->factors[1].score, score) << typed;
  }
  for (const char* typed : {"", "-1", "abc"})
    EXPECT_FALSE(credit_score_estimate({"on-time", typed, "3-5", "2", "none"}));
  // Utilisation has to be valid for an estimate to exist, so it is 0 here, and index 1 is left out
  // below. The other four inputs match no choice and score as their defaults.
  std::optional<CreditScoreEstimate> odd = credit_score_estimate({"sometimes", "0", "?", "9", "x"});
  for (auto [factor, score] : {std::pair{0, 100.0}, {2, 60.0}, {3, 65.0}, {4, 100.0}})
    EXPECT_EQ(odd->factors[factor].score, score) << odd->factors[factor].name;
}

TEST(CreditScore, SixMonthsBackKeepsToTheShorterMonth) {
  struct Case {
    CivilDate today, cutoff;
  };
  // The cases cover a day cut to 28 or 29 February, a month that wraps into the year before (March
  // 2025 to September 2024), and 31 December cut to 30 June.
  for (const Case& c : std::vector<Case>{{{2025, 8, 31}, {2025, 2, 28}},
                                         {{2024, 8, 31}, {2024, 2, 29}},
                                         {{2025, 3, 15}, {2024, 9, 15}},
                                         {{2025, 12, 31}, {2025, 6, 30}}})
    EXPECT_EQ(six_months_before(c.today), c.cutoff) << format_civil_date(c.today);
}

}  // namespace
}  // namespace quor::tools
