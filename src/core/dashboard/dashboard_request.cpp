/*
 * Tests segment, month and recent limit in that order and throws at the first that fails, quoting
 * the refused value.
 */
#include "core/dashboard/dashboard_request.h"

#include <stdexcept>

namespace quor {

void check_dashboard_request(const DashboardRequest& request) {
  const std::string& segment = request.segment;
  if (segment != "all" && segment != "personal" && segment != "business")
    throw std::invalid_argument("Segment must be all, personal or business, not " + segment + ".");
  // Every month has a first day, so adding "-01" lets the date parser judge the month: "2024-13"
  // is tried as "2024-13-01".
  if (request.month.size() != 7 || !parse_civil_date(request.month + "-01"))
    throw std::invalid_argument("Month must be written YYYY-MM, not " + request.month + ".");
  if (request.recent_limit < 0 || request.recent_limit > kDashboardListLimit)
    throw std::invalid_argument("Recent limit must be a whole number from 0 to " +
                                std::to_string(kDashboardListLimit) + ", not " +
                                std::to_string(request.recent_limit) + ".");
}

}  // namespace quor
