/*
 * Checks which texts are accepted as dates and that tax year keys and the March boundary agree.
 */
#include "core/finance/civil_date.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

TEST(CivilDate, ReadsOnlyRealDays) {
  EXPECT_TRUE(parse_civil_date("2024-02-29"));
  EXPECT_TRUE(parse_civil_date("2025-12-31"));
  // Covers days the month lacks, a century that is no leap year, months out of range, missing
  // padding, wrong separators and trailing text.
  for (const char* text : {"2025-02-29", "2100-02-29", "2025-04-31", "2025-13-01", "2025-00-10",
                           "2025-1-01", "2025-01-1x", "2025/01/01", "", "2025-01-01T00:00"})
    EXPECT_FALSE(parse_civil_date(text)) << text;
}

TEST(CivilDate, TaxYearKeysRoundTrip) {
  EXPECT_EQ(tax_year_key(2025), "2025/2026");
  EXPECT_EQ(parse_tax_year_key("2025/2026"), 2025);
  EXPECT_EQ(parse_tax_year_key("2025/2025"), std::nullopt);
  // The last day of one tax year and the first day of the next.
  EXPECT_EQ(tax_year_start(*parse_civil_date("2026-02-28")), 2025);
  EXPECT_EQ(tax_year_start(*parse_civil_date("2026-03-01")), 2026);
}

}  // namespace
}  // namespace quor::finance
