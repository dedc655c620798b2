/*
 * Turns stored goals and the goals overview into JSON. Each overview row starts as the object
 * goal_json makes and gains the computed standing and card details, so a field added to goal_json
 * also shows up in the overview.
 */
#include "core/goals/goal_json.h"

#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

Json row_json(const GoalRow& row) {
  const GoalStanding& s = row.standing;
  Json json = goal_json(row.goal);
  json["current"] = s.current;
  json["progress"] = s.progress;
  json["reached"] = s.reached;
  // 0 on the target day and negative after it; null when there is no readable target date.
  json["daysLeft"] = or_null(s.days_left);
  json["link"] = std::string(goal_link_name(s.link));
  json["cardName"] = optional_json(row.card_name);
  json["cardColor"] = optional_json(row.card_color);
  return json;
}

// Reduces a card to what a choice needs; its balance is left out.
Json card_choice_json(const AccountWithBalance& card) {
  return {{"id", card.id}, {"name", text_json(card.name)}, {"color", text_json(card.color)}};
}

}  // namespace

Json goal_json(const SavingsGoal& g) {
  return {{"id", g.id},
          {"version", g.version},
          {"name", text_json(g.name)},
          {"target_amount", g.target_amount},
          {"target_date", optional_json(g.target_date)},
          {"account_id", or_null(g.account_id)},
          {"manual_amount", g.manual_amount},
          {"pinned", g.pinned},
          {"sort_order", g.sort_order},
          {"created_at", or_null(g.created_at)},
          {"goal_type", optional_json(g.goal_type)},
          {"priority", or_null(g.priority)}};
}

Json to_json(const GoalsOverview& o) {
  return {{"currency", o.currency},
          {"goals", list_json(o.goals, row_json)},
          {"cards", list_json(o.cards, card_choice_json)}};
}

}  // namespace quor
