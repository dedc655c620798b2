#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// What the goal dialogs edit. Progress uses the linked card's balance, else manual_amount.
struct SavingsGoalFields {
  std::string name;
  double target_amount = 0;
  std::optional<std::string> target_date;
  std::optional<std::int64_t> account_id;
  std::optional<std::string> goal_type;
  std::optional<std::int64_t> priority;  // 1 high, 2 medium, 3 low
};

struct SavingsGoal {
  std::int64_t id = 0;
  std::int64_t version = 1;
  std::string name;
  double target_amount = 0;
  std::optional<std::string> target_date;
  std::optional<std::int64_t> account_id;
  double manual_amount = 0;
  bool pinned = false;
  std::int64_t sort_order = 0;
  std::optional<std::string> created_at;
  std::optional<std::string> goal_type;
  std::optional<std::int64_t> priority;
};

// Pinned first, then by priority (goals without one after the rest), manual order, oldest first.
std::vector<SavingsGoal> list_savings_goals(Connection& connection);

// Adds the goal at the end of the manual order. A linked card that is gone is refused
// (references.h).
ExecuteResult create_savings_goal(Connection& connection, const SavingsGoalFields& goal,
                                  double manual_amount);

// The writes below act on a goal as its page showed it: refused when it is gone or was changed
// since (record_versions.h).

// Writes the edited fields, and the manual amount when one is given; the pin and the manual
// order stay. A linked card that is gone is refused.
ExecuteResult update_savings_goal(Connection& connection, const ShownRecord& shown,
                                  const SavingsGoalFields& goal,
                                  std::optional<double> manual_amount);

ExecuteResult set_goal_manual_amount(Connection& connection, const ShownRecord& shown,
                                     double amount);
ExecuteResult set_goal_pinned(Connection& connection, const ShownRecord& shown, bool pinned);
// The whole list in its new order, as its page showed it (see write_manual_order).
void reorder_savings_goals(Connection& connection, const std::vector<ShownRecord>& goals);
// The order alone, by ids: a goal whose place stays keeps its version.
void write_goal_order(Connection& connection, const std::vector<std::int64_t>& ids);
ExecuteResult delete_savings_goal(Connection& connection, const ShownRecord& shown);

}  // namespace quor
