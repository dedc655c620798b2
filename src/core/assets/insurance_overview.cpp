/*
 * Builds the insurance page's answer: stored policies and policies made up from assets' insurance
 * fields become rows, which are then sorted, filtered and summed. For each row the number of days
 * to its expiry decides the state, and the state decides badge and status, so policy_row fills
 * them in that order. Totals are taken after the filter and describe the rows shown, while
 * any_rows is set before it. What counts as soon, expired or the current tax year follows from the
 * `today` passed in.
 */
#include "core/assets/insurance_overview.h"

#include "core/assets/asset_figures.h"
#include "core/assets/assets.h"
#include "core/finance/tax_tables.h"
#include "core/money/cents.h"
#include "core/money/money_format.h"
#include "core/store/settings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quor {
namespace {

constexpr std::array<std::string_view, 5> kPolicyTypes = {"health", "life", "home", "vehicle",
                                                          "other"};
constexpr long long kSoonDays = 30;

bool has_text(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// A premium counts by being present, even at 0, while the texts count only when not empty. An
// asset with provider "" and no premium therefore gives no row.
bool has_insurance(const AssetFields& a) {
  return has_text(a.insurance_provider) || has_text(a.insurance_policy) ||
         a.insurance_premium.has_value() || has_text(a.insurance_expiry);
}

std::string derived_type(const std::string& asset_type) {
  if (asset_type == "Vehicle") return "vehicle";
  if (asset_type == "Property") return "home";
  return "other";
}

// The result is built in memory and not stored. It borrows the asset's id and version, so its id
// can equal that of a stored policy; the key prefix set in policy_row tells them apart.
InsurancePolicy derived_policy(const Asset& asset) {
  const AssetFields& a = asset.fields;
  InsurancePolicy policy;
  policy.id = asset.id;
  policy.version = asset.version;
  InsurancePolicyFields& p = policy.fields;
  p.name = a.name + " Insurance";
  p.provider = a.insurance_provider.value_or("");
  p.policy_number = a.insurance_policy;
  p.policy_type = derived_type(a.asset_type);
  p.monthly_premium = a.insurance_premium.value_or(0);
  // Stays unset without a premium, although the monthly figure then reads 0. A premium of 850
  // gives 10200.
  if (a.insurance_premium) p.annual_premium = *a.insurance_premium * 12;
  if (has_text(a.insurance_expiry)) p.expiry_date = a.insurance_expiry;
  p.asset_id = asset.id;
  return policy;
}

// Both ends of the soon range belong to it: 0 days (today) and 30 days are soon, -1 is expired, 31
// is active.
ExpiryState state_of(std::optional<long long> days) {
  if (!days) return ExpiryState::none;
  if (*days < 0) return ExpiryState::expired;
  return *days <= kSoonDays ? ExpiryState::soon : ExpiryState::active;
}

// A count of days as every figure reads ("1 200").
std::string day_count(long long days) {
  return format_number(static_cast<double>(days), 0, 0);
}

std::string status_of(ExpiryState state, std::optional<long long> days) {
  switch (state) {
    case ExpiryState::expired:
      // Days are negative once expired, so the sign is turned: -1 reads "Expired 1d ago". The
      // dereference here and below relies on state_of giving these states only when there is a day
      // count.
      return "Expired " + day_count(-*days) + "d ago";
    case ExpiryState::soon:
      return "Expires in " + day_count(*days) + "d";
    case ExpiryState::active:
      return "Active";
    case ExpiryState::none:
      break;
  }
  return "No expiry set";
}

std::optional<std::string> badge_of(ExpiryState state, std::optional<long long> days) {
  if (state == ExpiryState::expired) return "Expired";
  if (state == ExpiryState::soon) return day_count(*days) + "d left";
  return std::nullopt;
}

std::optional<PolicyTimeline> timeline_of(const InsurancePolicyFields& p,
                                          std::optional<long long> days_left,
                                          const CivilDate& today) {
  if (!days_left) return std::nullopt;
  // Starts at 0 percent, which is what remains when there is no start date and the policy has not
  // expired.
  PolicyTimeline timeline{.percent_elapsed = 0, .days_left = *days_left, .expired = *days_left < 0};
  std::optional<long long> since_start =
      p.start_date ? days_since(*p.start_date, today) : std::nullopt;
  if (since_start) {
    // Started 183 days ago with 182 left gives a span of 365 and about 50.1 percent. A span of 0
    // or less, from a start on or after the expiry, skips the division.
    long long span = *since_start + *days_left;  // start to expiry
    if (span > 0)
      timeline.percent_elapsed = std::clamp(
          static_cast<double>(*since_start) / static_cast<double>(span) * 100, 0.0, 100.0);
  } else if (timeline.expired) {
    timeline.percent_elapsed = 100;
  }
  return timeline;
}

// Rows without an expiry last; a stable sort keeps the order of rows with equal keys.
void sort_by_expiry(std::vector<PolicyRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const PolicyRow& a, const PolicyRow& b) {
    const auto& x = a.policy.fields.expiry_date;
    const auto& y = b.policy.fields.expiry_date;
    // With at least one expiry missing, a row goes first only if it has one and the other has not.
    // Two rows without one compare equal, as a stable sort needs to keep their order.
    if (!has_text(x) || !has_text(y)) return has_text(x) && !has_text(y);
    // Comparing as text gives date order for dates written as year-month-day with leading zeros.
    return *x < *y;
  });
}

PolicyTotals totals_of(const std::vector<PolicyRow>& rows) {
  PolicyTotals totals;
  totals.count = rows.size();
  // False for an empty list, so that no rows give no coverage rather than a coverage of 0. One row
  // without cover is enough to drop the sum.
  bool every_cover = !rows.empty();
  double coverage = 0;
  for (const PolicyRow& row : rows) {
    const InsurancePolicyFields& p = row.policy.fields;
    totals.monthly += p.monthly_premium;
    if (p.coverage_amount)
      coverage += *p.coverage_amount;
    else
      every_cover = false;
    if (row.days_left && *row.days_left >= 0 && *row.days_left <= kSoonDays) ++totals.expiring_soon;
  }
  totals.monthly = round_cents(totals.monthly);
  // Taken from the rounded monthly total, so the two tiles agree; the rows' own annual premiums
  // play no part.
  totals.annual = round_cents(totals.monthly * 12);
  if (every_cover) totals.coverage = round_cents(coverage);
  return totals;
}

}  // namespace

std::string_view expiry_state_name(ExpiryState state) {
  switch (state) {
    case ExpiryState::expired:
      return "expired";
    case ExpiryState::soon:
      return "soon";
    case ExpiryState::active:
      return "active";
    case ExpiryState::none:
      break;
  }
  return "none";
}

std::string_view policy_source_name(PolicySource source) {
  return source == PolicySource::asset ? "asset" : "standalone";
}

bool is_policy_type(std::string_view type) {
  return std::find(kPolicyTypes.begin(), kPolicyTypes.end(), type) != kPolicyTypes.end();
}

std::string read_policy_filter(std::string_view text) {
  if (text == "all" || is_policy_type(text)) return std::string(text);
  throw std::invalid_argument("Unknown policy type: " + std::string(text));
}

std::string shown_policy_type(const std::string& type) {
  return is_policy_type(type) ? type : "other";
}

PolicyRow policy_row(InsurancePolicy policy, PolicySource source, const CivilDate& today) {
  PolicyRow row;
  row.source = source;
  // The prefix keeps keys unique across sources: asset 1 gives "a-1" and stored policy 1 gives
  // "s-1".
  row.key = (source == PolicySource::asset ? "a-" : "s-") + std::to_string(policy.id);
  row.days_left = days_until(policy.fields.expiry_date, today);
  row.expiry_state = state_of(row.days_left);
  row.badge = badge_of(row.expiry_state, row.days_left);
  row.status = status_of(row.expiry_state, row.days_left);
  row.timeline = timeline_of(policy.fields, row.days_left, today);
  // Moved last, because the lines above still read the policy's id, expiry and start.
  row.policy = std::move(policy);
  return row;
}

InsuranceOverview insurance_overview(Connection& db, const std::string& filter,
                                     const CivilDate& today) {
  InsuranceOverview out;
  out.currency = get_setting(db, "currency").value_or("ZAR");
  std::vector<PolicyRow> rows;
  for (InsurancePolicy& policy : list_insurance_policies(db))
    rows.push_back(policy_row(std::move(policy), PolicySource::standalone, today));
  for (const Asset& asset : list_assets(db))
    if (has_insurance(asset.fields))
      rows.push_back(policy_row(derived_policy(asset), PolicySource::asset, today));
  // Stored rows were added before derived ones, so with equal expiries the stored policy comes
  // first.
  sort_by_expiry(rows);
  out.any_rows = !rows.empty();
  // The filter compares the shown type, so a stored type outside the known five is found under
  // "other". Rows that pass are moved out, and `rows` must not be read after this loop.
  for (PolicyRow& row : rows)
    if (filter == "all" || shown_policy_type(row.policy.fields.policy_type) == filter)
      out.rows.push_back(std::move(row));
  out.totals = totals_of(out.rows);
  const finance::TaxYearRules& year = finance::get_tax_year(finance::current_tax_year_key(today));
  out.tax_year = year.key;
  // The rules hold a fraction and the page shows a percentage: 0.275 becomes 27.5.
  out.retirement_percent = year.retirement_deduction.percent_of_income * 100;
  out.retirement_cap = year.retirement_deduction.annual_cap;
  return out;
}

}  // namespace quor
