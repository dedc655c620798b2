/*
 * Saves what the goal dialog, the inline amount editor and a reordering hand in. Typed text is
 * parsed first: a wrong name or amount comes back as a message, while a bad date or priority
 * throws. Only then is the store called, and edits pass the shown record along so that a stale
 * page is refused.
 */
#include "core/goals/goal_saves.h"

#include "core/goals/savings_goals.h"
#include "core/money/money_text.h"
#include "core/platform/civil_date.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/transaction.h"
#include "core/store/manual_order.h"

#include <stdexcept>

namespace quor {
namespace {

std::optional<std::string> checked_date(const std::string& text) {
  if (text.empty()) return std::nullopt;
  require_civil_date(text, "Target date");
  return text;
}

std::optional<std::int64_t> checked_priority(std::optional<std::int64_t> priority) {
  if (priority && (*priority < 1 || *priority > 3))
    throw std::invalid_argument("Priority must be 1, 2 or 3.");
  return priority;
}

}  // namespace

GoalSaved save_goal(Connection& db, const GoalForm& form) {
  std::string name = trim_blanks(form.name);
  if (name.empty()) return {"Give this goal a name.", std::nullopt};
  std::optional<double> target = parse_positive_amount(form.target_amount);
  if (!target) return {"Enter a target amount greater than 0.", std::nullopt};
  // With a card linked the typed current amount is not parsed at all, so leftover text there
  // cannot block the save.
  const bool hand_kept = !form.account_id;
  double current = 0;
  if (hand_kept) {
    std::optional<double> typed = form.current_amount.empty()
                                      ? std::optional<double>(0)
                                      : parse_money_text(form.current_amount);
    if (!typed) return {"Current amount can't be negative.", std::nullopt};
    current = *typed;
  }
  // checked_date and checked_priority can throw here, before anything is written.
  const SavingsGoalFields fields{.name = name,
                                 .target_amount = *target,
                                 .target_date = checked_date(form.target_date),
                                 .account_id = form.account_id,
                                 .goal_type = std::nullopt,
                                 .priority = checked_priority(form.priority)};
  if (!form.shown) return {std::nullopt, create_savings_goal(db, fields, current).last_insert_id};
  // For a linked goal none is passed rather than 0, which keeps the stored manual amount.
  update_savings_goal(db, *form.shown, fields,
                      hand_kept ? std::optional<double>(current) : std::nullopt);
  return {std::nullopt, form.shown->id};
}

std::optional<std::string> save_goal_progress(Connection& db, const ShownRecord& shown,
                                              const std::string& amount) {
  std::optional<double> value = parse_money_text(amount);
  if (!value) return "Enter an amount of 0 or more.";
  set_goal_manual_amount(db, shown, *value);
  return std::nullopt;
}

bool move_goal(Connection& db, const ShownRecord& shown, std::int64_t to_id) {
  // The check, the read of the current order and the write share one transaction, so they act on
  // one state of the goals.
  return with_transaction(db, [&] {
    require_shown(db, records::goal, shown);
    std::vector<PinnedPlace> places;
    // The pinned flag goes along because a move may not cross the pinned boundary.
    for (const SavingsGoal& goal : list_savings_goals(db)) places.push_back({goal.id, goal.pinned});
    std::optional<std::vector<std::int64_t>> order = reorder_by_id(places, shown.id, to_id);
    // A move that is not allowed yields no order, so nothing is written and the answer is false.
    if (order) write_goal_order(db, *order);
    return order.has_value();
  });
}

}  // namespace quor
