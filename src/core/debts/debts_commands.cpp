// The JSON face of the debt planner. No rules here.
#include "core/debts/debts_commands.h"

#include "core/debts/debts_json.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

// The braces evaluate in order, so the strategy is read, and refused if unknown, before the other
// arguments.
PlannerQuestion planner_question(const Args& args) {
  return {.strategy = strategy_arg(args),
          .extra = extra_payment(field_arg(args, "extraPayment")),
          .working_events = enabled_events_arg(args, "events"),
          .scenarios = scenarios_arg(args, "scenarios")};
}

// Only gathers the fields; new_payoff_event decides whether they make an event.
PayoffEventForm event_form(const Args& args) {
  return {.kind = field_arg(args, "kind"),
          .month = field_arg(args, "month"),
          .new_extra = field_arg(args, "newExtra"),
          .lump_amount = field_arg(args, "lumpAmount"),
          .new_rate = field_arg(args, "newRate"),
          .debt_id = optional_id_in(args, "debtId")};
}

// An empty result becomes JSON null, so a refused form is an ordinary answer and not an error.
template <class T>
Json or_null_json(const std::optional<T>& value) {
  return value ? to_json(*value) : Json(nullptr);
}

}  // namespace

CommandSet debts_commands(DataStore& store) {
  CommandSet set("debts");
  // The arguments become a PlannerQuestion first; the second function then gets the connection and
  // that question.
  set.add(read_then_run(store, "debt_planner", Access::read, planner_question,
                        [](Connection& db, const PlannerQuestion& question) {
                          return to_json(debt_planner(db, question));
                        }));
  // This command and the next work from their arguments alone and do not use the store.
  set.add("new_payoff_event", Access::read, [](const Invocation& call) -> Answer {
    return or_null_json(new_payoff_event(event_form(call.args)));
  });
  set.add("new_payoff_scenario", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    // Only the enabled events are passed on, and a missing "saved" counts as 0.
    return or_null_json(new_payoff_scenario(field_arg(args, "name"),
                                            enabled_events_arg(args, "events"),
                                            args.value_or<std::size_t>("saved", 0)));
  });
  return set;
}

CommandSet debts_commands() {
  return debts_commands(data_store());
}

}  // namespace quor
