#pragma once

#include "core/data/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor::finance {

// The warning after an expense was saved: measured against the first budget in list order for
// the expense's category (exactly) on all cards or on the expense's card with a limit above 0,
// and only when the expense falls in `month` ("YYYY-MM", the local month the budgets count).
// "<category> budget exceeded — <over> over" from 100 %, "<category> at <pct>% of budget —
// <left> left" from 80 %, else nothing. Money in `currency`.
std::optional<std::string> budget_warning_after_expense(Connection& db, const std::string& date,
                                                        std::optional<std::int64_t> account_id,
                                                        const std::string& category,
                                                        const std::string& month,
                                                        const std::string& currency);

}  // namespace quor::finance
