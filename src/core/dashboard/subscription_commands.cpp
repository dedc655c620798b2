// The JSON face of the subscription detector: patterns with their fields in lowerCamel. A
// pattern's charges and the gaps between them stay in the core: the tab shows none of them,
// and listing them made the answer 680 KB on a large ledger, a third of the tab's time spent
// writing it.
#include "core/dashboard/subscription_commands.h"

#include "core/dashboard/dashboard_rows.h"
#include "core/dashboard/subscription_detector.h"
#include "core/recurring/recurring_json.h"
#include "core/store/command_json.h"

#include <cmath>

namespace quor {
namespace {

Json pattern_json(const SubscriptionPattern& p) {
  return {{"description", p.description},
          {"normalizedDesc", p.normalized_desc},
          {"amount", p.amount},
          {"count", p.charges.size()},
          {"frequency", frequency_text(p.frequency)},
          {"monthlyCost", p.monthly_cost},
          {"annualCost", p.annual_cost},
          {"firstSeen", p.first_seen()},
          {"lastSeen", p.last_seen()},
          {"averageDays", std::floor(p.median_gap + 0.5)},
          {"linkedRecurringId", or_null(p.linked_recurring_id)}};
}

Json overview_json(const SubscriptionOverview& overview) {
  return {{"patterns", list_json(overview.patterns, pattern_json)},
          {"totalMonthly", overview.total_monthly},
          {"totalAnnual", overview.total_annual},
          {"recurring", list_json(overview.recurring, recurring_json)},
          {"recurringMonthlyTotal", overview.recurring_monthly_total}};
}

}  // namespace

void add_subscription_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(
      store, "detect_subscriptions", Access::read, [](const Args& args) { return today_arg(args); },
      [](Connection& db, const CivilDate& today) {
        // Only the rows since the cut-off are read: the detector looks no further back.
        const std::string cut_off = format_civil_date(subscription_cut_off(today));
        return overview_json(subscription_overview(list_subscription_charges(db, cut_off, today),
                                                   list_recurring(db), today));
      }));
}

}  // namespace quor
