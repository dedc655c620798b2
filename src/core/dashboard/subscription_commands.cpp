// The JSON face of the subscription detector: patterns with their fields in lowerCamel.
#include "core/dashboard/subscription_commands.h"

#include "core/dashboard/dashboard_rows.h"
#include "core/dashboard/subscription_detector.h"
#include "core/recurring/recurring_json.h"
#include "core/store/command_json.h"

#include <cmath>

namespace quor {
namespace {

// A charge as the detector read it. Not the whole row: the tab shows none of it, and whole rows
// tripled the answer on a large ledger.
Json charge_json(const SubscriptionCharge& charge) {
  return {{"id", charge.id},
          {"date", charge.date},
          {"description", charge.description},
          {"amount", charge.amount}};
}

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
          {"daysBetween", p.days_between},
          {"averageDays", std::floor(p.median_gap + 0.5)},
          {"linkedRecurringId", or_null(p.linked_recurring_id)},
          {"transactions", list_json(p.charges, charge_json)}};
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
        return overview_json(subscription_overview(list_subscription_charges(db, cut_off),
                                                   list_recurring(db), today));
      }));
}

}  // namespace quor
