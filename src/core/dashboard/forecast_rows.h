#pragma once

#include "core/dashboard/cash_flow_forecast.h"
#include "core/sqlite/connection.h"

#include <string>
#include <vector>

namespace quor {

// The date, amount and transfer mark of every transaction dated on or after `from`, newest
// first, as list_transactions orders them.
std::vector<ForecastRow> list_forecast_rows(Connection& db, const std::string& from);

}  // namespace quor
