#pragma once

// The insurance page's list: the stored policies joined with the read-only ones derived from
// the insurance fields of assets, each marked by its expiry, and the totals of the tiles. Days
// are counted in local calendar days from the core clock's today.

#include "core/assets/insurance_policies.h"
#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

enum class PolicySource { standalone, asset };

std::string_view policy_source_name(PolicySource source);  // "standalone", "asset"

// How far into its cover a policy is.
struct PolicyTimeline {
  double percent_elapsed = 0;  // 0 to 100
  long long days_left = 0;
  bool expired = false;
};

// Where a policy stands by its expiry: none set, past, within 30 days (today included), or
// further off.
enum class ExpiryState { none, expired, soon, active };

std::string_view expiry_state_name(ExpiryState state);  // "none", "expired", "soon", "active"

struct PolicyRow {
  InsurancePolicy policy;  // a derived row carries the asset's id as its own
  std::string key;         // "s-<id>" stored, "a-<asset id>" derived
  PolicySource source = PolicySource::standalone;
  std::optional<long long> days_left;  // none without an expiry that is a day
  ExpiryState expiry_state = ExpiryState::none;
  std::optional<std::string> badge;  // "Expired", "<n>d left" within 30 days, else none
  std::string status;  // "No expiry set", "Expired <n>d ago", "Expires in <n>d", "Active"
  std::optional<PolicyTimeline> timeline;  // none without an expiry
};

struct PolicyTotals {
  double monthly = 0;
  double annual = 0;               // monthly × 12
  std::optional<double> coverage;  // none unless there are rows and every row has cover
  std::size_t expiring_soon = 0;   // expiring today to 30 days from now
  std::size_t count = 0;
};

struct InsuranceOverview {
  std::string currency;
  std::vector<PolicyRow> rows;  // the filtered rows, by expiry
  PolicyTotals totals;
  bool any_rows = false;  // before filtering
  // The retirement deduction of the tax year containing today, which the page's tip states.
  std::string tax_year;
  double retirement_percent = 0;  // of income, e.g. 27.5
  double retirement_cap = 0;      // rand a year
};

// "all" or one of the policy types (health, life, home, vehicle, other); any other text is
// refused ("Unknown policy type: <text>").
std::string read_policy_filter(std::string_view text);

// One of the five policy types.
bool is_policy_type(std::string_view type);

// The type a policy shows as: a stored type outside the five is "other".
std::string shown_policy_type(const std::string& type);

// The rows of every stored policy (in the store's order) and every asset with any insurance
// field (newest first), sorted by expiry with the rows without one last, equal keys keeping
// their order; the filter keeps the rows shown as its type.
InsuranceOverview insurance_overview(Connection& db, const std::string& filter,
                                     const CivilDate& today);

// The row's marks for `today`.
PolicyRow policy_row(InsurancePolicy policy, PolicySource source, const CivilDate& today);

}  // namespace quor
