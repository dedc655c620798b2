#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// The refusal of a write to a goal that is gone: every update and delete below throws it when
// no goal has the id.
inline constexpr const char* kGoalGone = "This goal no longer exists.";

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

// Adds the goal at the end of the manual order.
ExecuteResult create_savings_goal(Connection& connection, const SavingsGoalFields& goal,
                                  double manual_amount);

// Writes the edited fields; the manual amount, the pin and the manual order stay.
ExecuteResult update_savings_goal(Connection& connection, std::int64_t id,
                                  const SavingsGoalFields& goal);

ExecuteResult set_goal_manual_amount(Connection& connection, std::int64_t id, double amount);
ExecuteResult set_goal_pinned(Connection& connection, std::int64_t id, bool pinned);
// See write_manual_order.
void reorder_savings_goals(Connection& connection, const std::vector<std::int64_t>& ids);
ExecuteResult delete_savings_goal(Connection& connection, std::int64_t id);

}  // namespace quor
