/*
 * Exercises the annual limit lookup and the contribution summary, with cases at the edges where a
 * limit, a tax year or a remainder changes. The summary tests pass the annual limit in directly,
 * so they do not depend on the limit table.
 */
#include "core/finance/tfsa.h"
#include "core/finance/tax_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quor::finance {
namespace {

// Keys sit at the first and last years of the spans, before the first span and past the last,
// where 2040/2041 still gets 46000.
TEST(TfsaAnnualLimit, FollowsThePublishedFigures) {
  struct Case {
    const char* key;
    std::optional<double> limit;
  };
  const Case cases[] = {
      {"2008/2009", std::nullopt}, {"2014/2015", std::nullopt}, {"2015/2016", 30000},
      {"2016/2017", 30000},        {"2017/2018", 33000},        {"2019/2020", 33000},
      {"2020/2021", 36000},        {"2025/2026", 36000},        {"2026/2027", 46000},
      {"2027/2028", 46000},        {"2040/2041", 46000},
  };
  for (const auto& c : cases) EXPECT_EQ(tfsa_annual_limit(c.key), c.limit) << c.key;
}

// Besides empty text, covers a lone year, a wrong separator, years two apart, a letter among the
// digits and a trailing blank.
TEST(TfsaAnnualLimit, RefusesTextThatIsNoTaxYear) {
  for (const char* key : {"", "2025", "2025-2026", "2025/2027", "20x5/2026", "2025/2026 "})
    EXPECT_THROW(tfsa_annual_limit(key), std::invalid_argument) << key;
}

CivilDate date(const char* text) {
  return *parse_civil_date(text);
}

// Each amount doubles the one before, so a sum shows exactly which contributions were counted:
// 6000 can only be 2000 + 4000.
const std::vector<TfsaContribution> kContributions = {
    {1000, "2025-02-28"}, {2000, "2025-03-01"},  {4000, "2026-01-02"},
    {8000, "2026-03-01"}, {16000, "2027-02-28"}, {32000, "2027-03-01"},
};

TEST(TfsaSummary, ThisYearStartsOnTheFirstOfMarch) {
  struct Case {
    const char* today;
    double this_year;
  };
  const Case cases[] = {
      {"2026-01-15", 2000 + 4000},
      {"2026-03-01", 8000 + 16000},
      {"2027-02-28", 8000 + 16000},
      // The year after the last one in the tax tables still has its own window.
      {"2027-03-15", 32000},
  };
  for (const auto& c : cases) {
    TfsaSummary s = tfsa_summary(kContributions, 46000, TFSA_LIFETIME_LIMIT, date(c.today));
    EXPECT_EQ(s.contributed_this_year, c.this_year) << c.today;
    // Contributions dated after `today` count as well, so the lifetime total is 63000 in each
    // case.
    EXPECT_EQ(s.contributed_lifetime, 63000) << c.today;
  }
}

TEST(TfsaSummary, RemaindersAndOverruns) {
  std::vector<TfsaContribution> paid = {
      {40000, "2025-06-01"}, {0, "2025-06-02"}, {-500, "2025-06-03"}};
  // Only the 40000 counts: 36000 - 40000 = -4000 for the year and 500000 - 40000 = 460000 for the
  // lifetime.
  TfsaSummary over = tfsa_summary(paid, 36000, 500000, date("2025-12-01"));
  EXPECT_EQ(over.contributed_this_year, 40000);
  EXPECT_EQ(over.contributed_lifetime, 40000);
  EXPECT_EQ(over.annual_remaining, -4000);
  EXPECT_TRUE(over.is_over_annual);
  EXPECT_EQ(over.lifetime_remaining, 460000);
  EXPECT_FALSE(over.is_over_lifetime);

  TfsaSummary unlimited = tfsa_summary(paid, std::nullopt, std::nullopt, date("2025-12-01"));
  EXPECT_EQ(unlimited.annual_remaining, std::nullopt);
  EXPECT_EQ(unlimited.lifetime_remaining, std::nullopt);
  EXPECT_FALSE(unlimited.is_over_annual);
  EXPECT_FALSE(unlimited.is_over_lifetime);
}

TEST(TfsaSummary, AnUnreadableDateCountsOnlyForTheLifetime) {
  // 30 February and "June" cannot be read as dates, leaving 400 for the year but 100 + 200 + 400 =
  // 700 for the lifetime.
  std::vector<TfsaContribution> paid = {{100, "2025-02-30"}, {200, "June"}, {400, "2025-06-01"}};
  TfsaSummary s = tfsa_summary(paid, 36000, 500000, date("2025-06-30"));
  EXPECT_EQ(s.contributed_this_year, 400);
  EXPECT_EQ(s.contributed_lifetime, 700);
}

}  // namespace
}  // namespace quor::finance
