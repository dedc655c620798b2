/*
 * Checks that keys are written and parsed alike, and the start year on both sides of 1 March.
 */
#include "core/finance/tax_year_keys.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

TEST(TaxYear, KeysRoundTrip) {
  EXPECT_EQ(tax_year_key(2025), "2025/2026");
  EXPECT_EQ(parse_tax_year_key("2025/2026"), 2025);
  // The second year must be the first plus one.
  EXPECT_EQ(parse_tax_year_key("2025/2025"), std::nullopt);
  EXPECT_EQ(tax_year_start(*parse_civil_date("2026-02-28")), 2025);
  EXPECT_EQ(tax_year_start(*parse_civil_date("2026-03-01")), 2026);
}

}  // namespace
}  // namespace quor::finance
