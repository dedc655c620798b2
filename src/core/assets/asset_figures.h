#pragma once

// What the asset register works out for one asset on a given day: the depreciation estimate,
// the value-health mark, the monthly cost of ownership and the days until its dates. Every count
// of days is of local calendar days, today being the core clock's.

#include "core/assets/assets.h"
#include "core/platform/civil_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor {

enum class ValueHealth { fresh, stale, way_over, way_under, unknown };

// "fresh", "stale", "way-over", "way-under", "unknown".
std::string_view value_health_name(ValueHealth health);

// Share of value lost per year by asset type; 0.15 for a type not in the table.
double depreciation_rate(std::string_view asset_type);

// Whole days from the date to today, negative for a date after today; nullopt when the text is
// no date (an empty purchase date, a restored "2025-02-31").
std::optional<long long> days_since(std::string_view date, const CivilDate& today);

// Whole days from today to the date: 0 today, negative once past; nullopt for no date.
std::optional<long long> days_until(const std::optional<std::string>& date, const CivilDate& today);

// The purchase price less depreciation for the years held (whole days ÷ 365.25, at least 0),
// never below 0. None unless the value is known, the price is above 0, the asset depreciates and
// it has a purchase date.
std::optional<double> asset_value_estimate(const Asset& asset, const CivilDate& today);

// In order: unknown value; fresh without an estimate above 0; way-over above 1.5 times the
// estimate, way-under below half of it; stale when the last update (else the creation, else the
// purchase) is more than 6 months of 30.44 days ago; else fresh.
ValueHealth asset_value_health(const Asset& asset, const CivilDate& today);

struct MonthlyCost {
  double depreciation = 0;
  double insurance = 0;
  double repayment = 0;
  double total = 0;
};

// Depreciation is the value lost since the purchase spread over the months held (days ÷ 30.44,
// at least 1); 0 without a purchase date, for an unknown value or when nothing was lost.
MonthlyCost asset_monthly_cost(const Asset& asset, const CivilDate& today);

// How a date the user should act on stands: already past, or close enough to show.
enum class DateMark { none, overdue, soon };

std::string_view date_mark_name(DateMark mark);  // "overdue", "soon"; none has no name

// The insurance expiry is close within 30 days, the next service within 14.
DateMark insurance_expiry_mark(std::optional<long long> days);
DateMark maintenance_mark(std::optional<long long> days);

}  // namespace quor
