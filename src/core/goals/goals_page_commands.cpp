// The JSON face of the goals page. No rules here.
#include "core/goals/goals_page_commands.h"

#include "core/goals/goal_json.h"
#include "core/goals/goal_saves.h"
#include "core/platform/clock.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

// Amounts and date go on as typed text, so that one like "." gets a check message from save_goal
// instead of failing as an argument. A new goal sends no id, which leaves shown empty.
GoalForm goal_form(const Args& args) {
  return {.shown = optional_shown_arg(args),
          .name = field_arg(args, "name"),
          .target_amount = field_arg(args, "targetAmount"),
          .target_date = field_arg(args, "targetDate"),
          .account_id = optional_id_in(args, "accountId"),
          .current_amount = field_arg(args, "currentAmount"),
          .priority = args.optional<std::int64_t>("priority")};
}

}  // namespace

CommandSet goals_commands(DataStore& store) {
  CommandSet set("goals");
  set.add(store_command(store, "goals_overview", Access::read, [](const Args&) -> StoreWork {
    // Today is read and checked while the arguments are handled, before the work gets its
    // connection, so one date serves the whole answer.
    return [today = require_civil_date(today_string(), "Today")](Connection& db) {
      return to_json(goals_overview(db, today));
    };
  }));
  set.add(read_then_run(store, "save_goal", Access::write, goal_form,
                        [](Connection& db, const GoalForm& form) {
                          GoalSaved saved = save_goal(db, form);
                          Json answer = check_message_json(saved.check_message);
                          // Null when a check turned the form down, since nothing was written
                          // then.
                          answer["id"] = or_null(saved.id);
                          return answer;
                        }));
  set.add(read_then_run(
      store, "save_goal_progress", Access::write,
      [](const Args& args) {
        // The amount is still text here; save_goal_progress reads it and answers with a message
        // when it won't do.
        return std::pair{shown_arg(args), field_arg(args, "amount")};
      },
      [](Connection& db, const std::pair<ShownRecord, std::string>& in) {
        return check_message_json(save_goal_progress(db, in.first, in.second));
      }));
  set.add(read_then_run(
      store, "move_goal", Access::write,
      [](const Args& args) {
        // The goal that moves comes with its version, the one whose place it takes by id alone.
        return std::pair{shown_arg(args), id_in(args, "toId")};
      },
      [](Connection& db, const std::pair<ShownRecord, std::int64_t>& move) {
        // False is an ordinary answer: the goal stayed where it was.
        return Json(move_goal(db, move.first, move.second));
      }));
  return set;
}

CommandSet goals_commands() {
  return goals_commands(data_store());
}

}  // namespace quor
