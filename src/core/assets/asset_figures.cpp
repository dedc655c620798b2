/*
 * Works out one asset's figures for a given day from its fields and stamps, without reading the
 * database. Text dates are turned into day counts first, and a text that is no date travels on as
 * an absent count, which ends as no estimate, no mark or no depreciation. The health check divides
 * the current value by the estimate, which in turn rests on the rate table. No state is kept
 * between calls.
 */
#include "core/assets/asset_figures.h"

#include "core/platform/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quor {
namespace {

constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = 30.44;
// Comes to 182.64 days; since day counts are whole, day 183 is the first that is stale.
constexpr double kStaleAfterDays = 6 * kDaysPerMonth;
constexpr double kWayOverRatio = 1.5;
constexpr double kWayUnderRatio = 0.5;
constexpr long long kInsuranceSoonDays = 30;
constexpr long long kMaintenanceSoonDays = 14;

constexpr std::pair<std::string_view, double> kDepreciationRates[] = {
    {"Vehicle", 0.15},   {"Electronics", 0.25}, {"Furniture", 0.10},
    {"Appliance", 0.10}, {"Clothing", 0.30},    {"Other", 0.15}};
constexpr double kDefaultRate = 0.15;

// The day the value was last looked at: the last update, else the creation (the database's UTC
// stamps, taken at the user's local date), else the purchase date.
std::optional<long long> days_since_reference(const Asset& asset, const CivilDate& today) {
  // The order matters: the update stamp wins over the creation stamp. A stamp that gives no local
  // date is passed over, so the next source is tried.
  for (const auto& stamp : {asset.updated_at, asset.created_at}) {
    if (!stamp) continue;
    if (auto local = local_date_of_stamp(*stamp)) return days_since(*local, today);
  }
  return days_since(asset.fields.purchase_date, today);
}

// The limit itself is outside: with a limit of 14, day 13 is soon and day 14 has no mark. Day 0 is
// soon, not overdue.
DateMark mark_within(std::optional<long long> days, long long soon) {
  if (!days) return DateMark::none;
  if (*days < 0) return DateMark::overdue;
  return *days < soon ? DateMark::soon : DateMark::none;
}

}  // namespace

std::string_view value_health_name(ValueHealth health) {
  switch (health) {
    case ValueHealth::stale:
      return "stale";
    case ValueHealth::way_over:
      return "way-over";
    case ValueHealth::way_under:
      return "way-under";
    case ValueHealth::unknown:
      return "unknown";
    case ValueHealth::fresh:
      break;
  }
  return "fresh";
}

double depreciation_rate(std::string_view asset_type) {
  // The match is exact, capitals included: "electronics" would get the default 0.15, not 0.25.
  for (const auto& [type, rate] : kDepreciationRates)
    if (type == asset_type) return rate;
  return kDefaultRate;
}

std::optional<long long> days_since(std::string_view date, const CivilDate& today) {
  auto day = parse_civil_date(date);
  if (!day) return std::nullopt;
  return day_number(today) - day_number(*day);
}

std::optional<long long> days_until(const std::optional<std::string>& date,
                                    const CivilDate& today) {
  if (!date) return std::nullopt;
  auto since = days_since(*date, today);
  if (!since) return std::nullopt;
  return -*since;
}

std::optional<double> asset_value_estimate(const Asset& asset, const CivilDate& today) {
  const AssetFields& a = asset.fields;
  // Written as a negated comparison so that a price that is not a number is turned away too.
  if (!a.value_known || !(a.purchase_price > 0) || a.category != "depreciating")
    return std::nullopt;
  auto held = days_since(a.purchase_date, today);
  if (!held) return std::nullopt;
  // A purchase date after today gives a negative count; held at 0 it leaves the estimate at the
  // full price instead of raising it above.
  double years = std::max(0.0, static_cast<double>(*held) / kDaysPerYear);
  // The loss compounds: a vehicle bought for 200000 keeps 0.85 of its value after one year and
  // 0.85 of that after two, about 144500.
  double kept = std::pow(1 - depreciation_rate(a.asset_type), years);
  return std::max(0.0, a.purchase_price * kept);
}

ValueHealth asset_value_health(const Asset& asset, const CivilDate& today) {
  if (!asset.fields.value_known) return ValueHealth::unknown;
  auto estimate = asset_value_estimate(asset, today);
  // Keeps the division below from a zero estimate. It also ends the check for assets without an
  // estimate, so an appreciating asset is not marked stale however old its last update is.
  if (!estimate || *estimate <= 0) return ValueHealth::fresh;
  double ratio = asset.fields.current_value / *estimate;
  if (ratio > kWayOverRatio) return ValueHealth::way_over;
  if (ratio < kWayUnderRatio) return ValueHealth::way_under;
  auto since = days_since_reference(asset, today);
  if (since && static_cast<double>(*since) > kStaleAfterDays) return ValueHealth::stale;
  return ValueHealth::fresh;
}

MonthlyCost asset_monthly_cost(const Asset& asset, const CivilDate& today) {
  const AssetFields& a = asset.fields;
  MonthlyCost cost;
  auto held = days_since(a.purchase_date, today);
  if (held && a.value_known && a.purchase_price > a.current_value) {
    // The floor of one month keeps a new purchase from showing an inflated cost: 1000 lost in ten
    // days counts as 1000 a month, not about 3044. It also covers a purchase date after today.
    double months = std::max(1.0, static_cast<double>(*held) / kDaysPerMonth);
    cost.depreciation = (a.purchase_price - a.current_value) / months;
  }
  // Premium and repayment count even when the value is unknown or the purchase date is missing;
  // the absent ones add 0.
  cost.insurance = a.insurance_premium.value_or(0);
  cost.repayment = a.monthly_payment.value_or(0);
  cost.total = cost.depreciation + cost.insurance + cost.repayment;
  return cost;
}

std::string_view date_mark_name(DateMark mark) {
  switch (mark) {
    case DateMark::overdue:
      return "overdue";
    case DateMark::soon:
      return "soon";
    case DateMark::none:
      break;
  }
  return "";
}

DateMark insurance_expiry_mark(std::optional<long long> days) {
  return mark_within(days, kInsuranceSoonDays);
}

DateMark maintenance_mark(std::optional<long long> days) {
  return mark_within(days, kMaintenanceSoonDays);
}

}  // namespace quor
