#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/sql_value.h"

#include <string>
#include <string_view>
#include <vector>

namespace quor {

enum class ActivityType {
  transfer,
  distribution,
  budget,
  goal,
  asset,
  card,
  insurance,
  debit_order
};

// One line of the recent-activity list.
struct ActivityItem {
  // A transfer's pair key as stored; for a created record, its id made negative and offset by
  // its table (budgets -100000, goals -200000, assets -300000, cards -400000, policies -500000,
  // debit orders -600000), so ids of different tables never meet.
  SqlValue id;
  ActivityType type = ActivityType::transfer;
  std::string date;  // "YYYY-MM-DD"
  std::string description;
  std::string details;
};

// "transfer", "distribution", "budget", "goal", "asset", "card", "insurance", "debit_order".
std::string_view activity_type_name(ActivityType type);

// The name of the outline drawing the pages show beside an item of this type.
std::string_view activity_icon(ActivityType type);

// The 50 latest items among the transfers (one per pair of legs) and the creation of budgets,
// goals, assets, cards, insurance policies and debit orders, latest first. Money is written in
// the display currency. Transfers sort by their business date, the rest by their creation time
// (UTC), so on one calendar day the created records come before that day's transfers.
std::vector<ActivityItem> build_activity_feed(Connection& connection);

}  // namespace quor
