#pragma once

#include "core/dashboard/cash_flow_forecast.h"
#include "core/dashboard/subscription_detector.h"
#include "core/sqlite/connection.h"

#include <string>
#include <vector>

namespace quor {

// What each dashboard read takes of the transactions dated on or after `from` (compared as
// text), newest first as list_transactions orders them: only the window, never the table, in
// ranges of dates up to `today` read side by side.
std::vector<ForecastRow> list_forecast_rows(Connection& db, const std::string& from,
                                            const CivilDate& today);

// Of those, only what the subscription detector can group: the expenses that are no transfer
// leg, found through the type's index.
std::vector<SubscriptionCharge> list_subscription_charges(Connection& db, const std::string& from,
                                                          const CivilDate& today);

}  // namespace quor
