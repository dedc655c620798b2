/*
 * Reads and writes the rows of savings_goals. Values are checked against the column rules before a
 * transaction opens; what needs the database, such as whether the goal is still as shown or its
 * card still exists, is checked inside it, so that no other write comes between the check and the
 * change. write_goal_order takes bare ids and makes no such check, which leaves it to the caller.
 * None of the statements here sets version, yet callers must expect a goal's version to rise when
 * it is written, and fetch it again before the next write.
 */
#include "core/goals/savings_goals.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/manual_order.h"
#include "core/store/references.h"

namespace quor {
namespace {

// Covers the fields that can be judged by value alone. account_id is left to require_reference,
// which needs the connection, and the manual amount is checked by the callers, as it is not among
// these fields.
void require_goal(const SavingsGoalFields& goal) {
  require_stored(rule_of("savings_goals", "name"), goal.name);
  require_stored(rule_of("savings_goals", "target_amount"), goal.target_amount);
  require_stored(rule_of("savings_goals", "target_date"), goal.target_date);
  require_stored(rule_of("savings_goals", "goal_type"), goal.goal_type);
  require_stored(rule_of("savings_goals", "priority"), goal.priority);
}

}  // namespace

std::vector<SavingsGoal> list_savings_goals(Connection& connection) {
  // Manual order counts just among goals with the same pin and priority: a pinned goal of priority
  // 3 still comes before an unpinned one of priority 1. NULLS LAST is needed because SQLite
  // otherwise sorts nulls first in ascending order.
  return read_records<SavingsGoal>(
      connection,
      "SELECT id, version, name, target_amount, target_date, account_id, manual_amount, pinned,"
      " sort_order, created_at, goal_type, priority FROM savings_goals"
      " ORDER BY pinned DESC, priority ASC NULLS LAST, sort_order ASC, created_at ASC",
      {}, [](RowReader& row) {
        // The reader hands out the columns one after another, and a braced list is evaluated from
        // left to right, so these fields must stay in the order of the SELECT.
        return SavingsGoal{.id = row.integer(),
                           .version = row.integer(),
                           .name = row.text(),
                           .target_amount = row.real(),
                           .target_date = row.optional_text(),
                           .account_id = row.optional_integer(),
                           .manual_amount = row.real(),
                           .pinned = row.flag(),
                           .sort_order = row.integer(),
                           .created_at = row.optional_text(),
                           .goal_type = row.optional_text(),
                           .priority = row.optional_integer()};
      });
}

ExecuteResult create_savings_goal(Connection& connection, const SavingsGoalFields& goal,
                                  double manual_amount) {
  require_goal(goal);
  require_stored(rule_of("savings_goals", "manual_amount"), manual_amount);
  return with_transaction(connection, [&] {
    require_reference(connection, rule_of("savings_goals", "account_id"), goal.account_id);
    // The new place is one past the highest: 10 after a highest of 9, and 0 in an empty table,
    // where MAX is null and COALESCE gives -1. It is found within the insert itself.
    return execute(
        connection,
        "INSERT INTO savings_goals (name, target_amount, target_date, account_id,"
        " manual_amount, goal_type, priority, sort_order) VALUES (?, ?, ?, ?, ?, ?, ?,"
        " (SELECT COALESCE(MAX(sort_order), -1) + 1 FROM savings_goals))",
        {goal.name, goal.target_amount, nullable(goal.target_date), nullable(goal.account_id),
         manual_amount, nullable(goal.goal_type), nullable(goal.priority)});
  });
}

ExecuteResult update_savings_goal(Connection& connection, const ShownRecord& shown,
                                  const SavingsGoalFields& goal,
                                  std::optional<double> manual_amount) {
  require_goal(goal);
  if (manual_amount)
    require_stored(rule_of("savings_goals", "manual_amount"), *manual_amount, "Amount");
  return with_transaction(connection, [&] {
    require_shown(connection, records::goal, shown);
    require_reference(connection, rule_of("savings_goals", "account_id"), goal.account_id);
    // A missing amount is bound as null, and COALESCE then keeps the stored one: with 40 stored,
    // null leaves 40 and 55.5 writes 55.5. The other fields have no such fallback, so an empty
    // optional clears its column.
    return execute(
        connection,
        "UPDATE savings_goals SET name = ?, target_amount = ?, target_date = ?,"
        " account_id = ?, goal_type = ?, priority = ?,"
        " manual_amount = COALESCE(?, manual_amount) WHERE id = ?",
        {goal.name, goal.target_amount, nullable(goal.target_date), nullable(goal.account_id),
         nullable(goal.goal_type), nullable(goal.priority), nullable(manual_amount), shown.id});
  });
}

ExecuteResult set_goal_manual_amount(Connection& connection, const ShownRecord& shown,
                                     double amount) {
  require_stored(rule_of("savings_goals", "manual_amount"), amount, "Amount");
  // A linked goal is written like any other, since account_id is not looked at.
  return with_transaction(connection, [&] {
    require_shown(connection, records::goal, shown);
    return execute(connection, "UPDATE savings_goals SET manual_amount = ? WHERE id = ?",
                   {amount, shown.id});
  });
}

ExecuteResult set_goal_pinned(Connection& connection, const ShownRecord& shown, bool pinned) {
  return with_transaction(connection, [&] {
    require_shown(connection, records::goal, shown);
    return execute(connection, "UPDATE savings_goals SET pinned = ? WHERE id = ?",
                   {std::int64_t{pinned ? 1 : 0}, shown.id});
  });
}

void reorder_savings_goals(Connection& connection, const std::vector<ShownRecord>& goals) {
  // One transaction around the whole list: if a goal is refused, none of them moves.
  with_transaction(connection, [&] {
    std::vector<std::int64_t> ids;
    for (const ShownRecord& goal : goals) {
      require_shown(connection, records::goal, goal);
      ids.push_back(goal.id);
    }
    write_goal_order(connection, ids);
  });
}

void write_goal_order(Connection& connection, const std::vector<std::int64_t>& ids) {
  // The last condition skips a goal already in its place. Going from A, B, C to A, C, B writes B
  // and C and leaves A with its version.
  write_manual_order(connection,
                     "UPDATE savings_goals SET sort_order = ?1 WHERE id = ?2 AND sort_order <> ?1",
                     ids);
}

ExecuteResult delete_savings_goal(Connection& connection, const ShownRecord& shown) {
  return with_transaction(connection, [&] {
    require_shown(connection, records::goal, shown);
    return execute(connection, "DELETE FROM savings_goals WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
