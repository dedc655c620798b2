#pragma once

#include "core/dashboard/cash_flow_forecast.h"
#include "core/dashboard/subscription_detector.h"
#include "core/sqlite/connection.h"

#include <string>
#include <vector>

namespace quor {

// What each dashboard read takes of the transactions dated on or after `from` (compared as
// text), newest first as list_transactions orders them: only the window, never the table.
std::vector<SubscriptionCharge> list_subscription_charges(Connection& db, const std::string& from);
std::vector<ForecastRow> list_forecast_rows(Connection& db, const std::string& from);

}  // namespace quor
