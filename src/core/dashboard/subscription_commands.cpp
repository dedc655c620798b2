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

// Built at its full size: an object grown one field at a time copies its fields at each
// growth, a fifth of the tab's time for the thousand patterns of a large ledger.
Json pattern_json(const SubscriptionPattern& p) {
  Json pattern(Json::value_t::object);
  Json::object_t& fields = pattern.get_ref<Json::object_t&>();
  fields.reserve(11);
  fields.emplace_back("description", p.description);
  fields.emplace_back("normalizedDesc", p.normalized_desc);
  fields.emplace_back("amount", p.amount);
  fields.emplace_back("count", p.charges.size());
  fields.emplace_back("frequency", frequency_text(p.frequency));
  fields.emplace_back("monthlyCost", p.monthly_cost);
  fields.emplace_back("annualCost", p.annual_cost);
  fields.emplace_back("firstSeen", p.first_seen());
  fields.emplace_back("lastSeen", p.last_seen());
  fields.emplace_back("averageDays", std::floor(p.median_gap + 0.5));
  fields.emplace_back("linkedRecurringId", or_null(p.linked_recurring_id));
  return pattern;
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
