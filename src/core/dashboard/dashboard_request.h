#pragma once

#include "core/platform/civil_date.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// What the dashboard looks through: the segment of the card strip, the card selected on it,
// the month and day the page read when it opened, and the search typed over its tabs.
struct DashboardRequest {
  std::string segment = "all";  // "all", "personal" or "business"
  std::optional<std::int64_t> selected_account_id;
  // Whether the strip also shows hidden cards: only the first tile's card depends on it.
  bool show_hidden = false;
  std::string month;  // "YYYY-MM"
  CivilDate today;
  std::string search;  // blank filters nothing
  std::int64_t recent_limit = 100;
};

// The most rows a list of the snapshot carries; its count always covers the whole list.
inline constexpr std::int64_t kDashboardListLimit = 200;

// Throws the refusal of a request the dashboard cannot read: "Segment must be all, personal or
// business, not <x>.", "Month must be written YYYY-MM, not <x>." or "Recent limit must be a
// whole number from 0 to 200, not <n>.".
void check_dashboard_request(const DashboardRequest& request);

}  // namespace quor
