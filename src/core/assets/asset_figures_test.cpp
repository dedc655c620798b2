/*
 * Checks the asset figures against a fixed day, mostly through tables of cases that run the same
 * calls and name the failing case. Assets come from one helper and are then altered field by
 * field, so a case differs from a plain vehicle just where it matters. Tests that depend on stamps
 * set the time zone first, because a stamp is turned into a local date before days are counted.
 * Many cases sit on either side of a limit, so a changed comparison or constant shows up.
 */
#include "core/assets/asset_figures.h"

#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

// The day counts in the cases are worked out from this date; moving it means reworking the
// expected values.
constexpr CivilDate kToday{2026, 3, 10};

// A vehicle bought for 200 000 on `bought`, worth `value`, last updated on `updated` (UTC).
Asset vehicle(const std::string& bought, double value, const std::string& updated = "") {
  // Without an update date both stamps stay unset, so staleness is counted from the purchase date.
  // Noon keeps the stamp on the same day under the UTC zone set by the health test.
  Asset asset;
  asset.fields.name = "Polo";
  asset.fields.category = "depreciating";
  asset.fields.asset_type = "Vehicle";
  asset.fields.purchase_price = 200000;
  asset.fields.purchase_date = bought;
  asset.fields.current_value = value;
  if (!updated.empty()) asset.updated_at = updated + " 12:00:00";
  return asset;
}

// Two years of calendar days: 730 days of 365.25, so a little over 200 000 × 0.85².
const double kTwoYearEstimate = 200000 * std::pow(0.85, 730 / 365.25);

TEST(AssetFigures, EstimateAndHealth) {
  testing::ScopedTimeZone zone("UTC0");
  struct Case {
    const char* what;
    Asset asset;
    std::optional<double> estimate;
    ValueHealth health;
  };
  // Last updated two years ago and still expected fresh: without an estimate the check ends before
  // it looks at age.
  Asset appreciating = vehicle("2024-03-10", 150000, "2024-03-10");
  appreciating.fields.category = "appreciating";
  Asset unknown = vehicle("2024-03-10", 0, "2026-03-01");
  unknown.fields.value_known = false;
  Asset free = vehicle("2024-03-10", 150000, "2026-03-01");
  free.fields.purchase_price = 0;
  // A year at 0.25 leaves an estimate of about 3000, so a value of 1000 is a ratio of about 0.33,
  // below the 0.5 limit.
  Asset laptop = vehicle("2025-03-10", 1000, "2026-03-01");
  laptop.fields.asset_type = "Electronics";
  laptop.fields.purchase_price = 4000;
  Case cases[] = {
      {"in line", vehicle("2024-03-10", 150000, "2026-03-01"), kTwoYearEstimate,
       ValueHealth::fresh},
      {"ratio 1.59", vehicle("2024-03-10", 230000, "2026-03-01"), kTwoYearEstimate,
       ValueHealth::way_over},
      {"ratio 0.48", vehicle("2024-03-10", 70000, "2026-03-01"), kTwoYearEstimate,
       ValueHealth::way_under},
      {"updated seven months ago", vehicle("2024-03-10", 150000, "2025-08-10"), kTwoYearEstimate,
       ValueHealth::stale},
      // 182 days is not more than six months of 30.44 days (182.64); 183 is.
      {"updated 182 days ago", vehicle("2024-03-10", 150000, "2025-09-09"), kTwoYearEstimate,
       ValueHealth::fresh},
      {"updated 183 days ago", vehicle("2024-03-10", 150000, "2025-09-08"), kTwoYearEstimate,
       ValueHealth::stale},
      {"never updated: the purchase date", vehicle("2025-09-08", 170000),
       200000 * std::pow(0.85, 183 / 365.25), ValueHealth::stale},
      {"appreciating, two years old", appreciating, std::nullopt, ValueHealth::fresh},
      {"unknown value", unknown, std::nullopt, ValueHealth::unknown},
      {"no price", free, std::nullopt, ValueHealth::fresh},
      {"no purchase date", vehicle("", 150000), std::nullopt, ValueHealth::fresh},
      {"bought in the future", vehicle("2026-04-01", 200000, "2026-03-01"), 200000,
       ValueHealth::fresh},
      {"electronics lose 25 % a year", laptop, 4000 * std::pow(0.75, 365 / 365.25),
       ValueHealth::way_under},
  };
  for (const Case& c : cases) {
    std::optional<double> estimate = asset_value_estimate(c.asset, kToday);
    // Stops the test on a mismatch, so the expected estimate is known to be there when it is read
    // below.
    ASSERT_EQ(estimate.has_value(), c.estimate.has_value()) << c.what;
    if (estimate) {
      EXPECT_NEAR(*estimate, *c.estimate, 1e-6) << c.what;
    }
    EXPECT_EQ(asset_value_health(c.asset, kToday), c.health) << c.what;
  }
}

// The creation stamp is UTC: 23:30 UTC on the 8th is already the 9th in Johannesburg.
TEST(AssetFigures, StalenessCountsFromTheLocalDateOfTheStamp) {
  // In this notation the sign is reversed: "SAST-2" is two hours ahead of UTC.
  testing::ScopedTimeZone zone("SAST-2");
  Asset asset = vehicle("2024-03-10", 150000);
  // 23:30 UTC is 01:30 on the 9th locally, 182 days before the fixed day, so still fresh. The
  // 21:30 stamp below is 23:30 on the 8th, 183 days before, and stale. The value is close to the
  // estimate, so age alone decides.
  asset.created_at = "2025-09-08 23:30:00";
  EXPECT_EQ(asset_value_health(asset, kToday), ValueHealth::fresh);
  asset.created_at = "2025-09-08 21:30:00";
  EXPECT_EQ(asset_value_health(asset, kToday), ValueHealth::stale);
}

TEST(AssetFigures, MonthlyCost) {
  struct Case {
    const char* what;
    Asset asset;
    double depreciation;
  };
  // The value is above the price, so nothing was lost and depreciation stays at 0 instead of going
  // negative.
  Asset risen = vehicle("2024-03-10", 250000);
  risen.fields.category = "appreciating";
  Asset unknown = vehicle("2024-03-10", 0);
  unknown.fields.value_known = false;
  Case cases[] = {
      // Ten days held count as one month.
      {"ten days old", vehicle("2026-02-28", 199000), 1000},
      {"two years", vehicle("2024-03-10", 150000), 50000 / (730 / 30.44)},
      {"value rose", risen, 0},
      {"unknown value", unknown, 0},
      {"no purchase date", vehicle("", 150000), 0},
  };
  for (Case& c : cases) {
    // Set alike for each case: the two add up to 5350, which must reach the total even where
    // depreciation is 0.
    c.asset.fields.insurance_premium = 850;
    c.asset.fields.monthly_payment = 4500;
    MonthlyCost cost = asset_monthly_cost(c.asset, kToday);
    // Depreciation comes from a division and is compared with a tolerance; the premium and
    // repayment are passed through unchanged and compared exactly.
    EXPECT_NEAR(cost.depreciation, c.depreciation, 1e-9) << c.what;
    EXPECT_EQ(cost.insurance, 850) << c.what;
    EXPECT_EQ(cost.repayment, 4500) << c.what;
    EXPECT_NEAR(cost.total, c.depreciation + 5350, 1e-9) << c.what;
  }
}

TEST(AssetFigures, DaysUntilAndTheirMarks) {
  struct Case {
    std::optional<std::string> date;
    std::optional<long long> days;
    DateMark insurance;
    DateMark maintenance;
  };
  // The insurance mark changes between 29 and 30 days, the maintenance mark between 13 and 14. The
  // impossible date 2026-02-30 must end like a missing one, not as overdue.
  Case cases[] = {
      {"2026-03-09", -1, DateMark::overdue, DateMark::overdue},
      {"2026-03-10", 0, DateMark::soon, DateMark::soon},
      {"2026-03-23", 13, DateMark::soon, DateMark::soon},
      {"2026-03-24", 14, DateMark::soon, DateMark::none},
      {"2026-04-08", 29, DateMark::soon, DateMark::none},
      {"2026-04-09", 30, DateMark::none, DateMark::none},
      {std::nullopt, std::nullopt, DateMark::none, DateMark::none},
      {"2026-02-30", std::nullopt, DateMark::none, DateMark::none},
  };
  for (const Case& c : cases) {
    std::optional<long long> days = days_until(c.date, kToday);
    EXPECT_EQ(days, c.days) << c.date.value_or("none");
    EXPECT_EQ(insurance_expiry_mark(days), c.insurance) << c.date.value_or("none");
    EXPECT_EQ(maintenance_mark(days), c.maintenance) << c.date.value_or("none");
  }
}

}  // namespace
}  // namespace quor
