// The JSON face of budgets and savings goals.
#include "core/data/budgets.h"
#include "core/data/planning_commands.h"
#include "core/data/planning_json.h"
#include "core/data/savings_goals.h"

namespace quor {
namespace {

// Keys are snake_case here, while arguments arrive in lowerCamel: what is sent as monthlyLimit
// comes back as monthly_limit. An empty optional becomes JSON null rather than a missing key, so a
// budget without a card still has its account_id.
Json budget_json(const Budget& b) {
  return {{"id", b.id},
          {"category", b.category},
          {"monthly_limit", b.monthly_limit},
          {"account_id", or_null(b.account_id)},
          {"sort_order", b.sort_order},
          {"pinned", b.pinned},
          {"created_at", or_null(b.created_at)}};
}

// The goal's target_date, account_id, goal_type and priority may be null; the amounts, pinned and
// sort_order are written as they are.
Json goal_json(const SavingsGoal& g) {
  return {{"id", g.id},
          {"name", g.name},
          {"target_amount", g.target_amount},
          {"target_date", or_null(g.target_date)},
          {"account_id", or_null(g.account_id)},
          {"manual_amount", g.manual_amount},
          {"pinned", g.pinned},
          {"sort_order", g.sort_order},
          {"created_at", or_null(g.created_at)},
          {"goal_type", or_null(g.goal_type)},
          {"priority", or_null(g.priority)}};
}

// Carries an id and an amount from the argument reader to the store step. Budgets fill it from
// "monthlyLimit" and goals from "amount", so the reader, not this type, decides which key is
// meant.
struct IdAndNumber {
  std::int64_t id;
  double number;
};

struct IdAndFlag {
  std::int64_t id;
  bool flag;
};

// Shared by set_budget_pinned and set_goal_pinned. "pinned" is required, so the caller states the
// wanted state; there is no toggle.
IdAndFlag pinned_arg(const Args& args) {
  return {args.required<std::int64_t>("id"), args.required<bool>("pinned")};
}

// Binds the key "ids" so that both reorder commands can pass this as their reader. A list with
// anything but ids is refused as a whole: [1, "2"] fails with "expected a list of ids" before a
// row is touched.
std::vector<std::int64_t> ids_arg(const Args& args) {
  return id_list_arg(args, "ids");
}

// Used for both create and update, so the two accept the same keys. Only name and targetAmount
// must be present; the others stay empty when left out. The designated initializers have to follow
// the order in which SavingsGoalFields declares its members, or this does not compile.
SavingsGoalFields goal_arg(const Args& args) {
  return {.name = args.required<std::string>("name"),
          .target_amount = args.required<double>("targetAmount"),
          .target_date = args.optional<std::string>("targetDate"),
          .account_id = args.optional<std::int64_t>("accountId"),
          .goal_type = args.optional<std::string>("goalType"),
          .priority = args.optional<std::int64_t>("priority")};
}

// Most commands here come in two steps: a reader turns the arguments into a typed value, then a
// second function gets the connection and that value. The second step never sees the raw
// arguments, so every key has to be picked up in the first.
void add_budget_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_budgets", Access::read,
                       [](Connection& db) { return list_json(list_budgets(db), budget_json); }));
  struct NewBudget {
    std::string category;
    double monthly_limit;
    std::optional<std::int64_t> account_id;
  };
  set.add(read_then_run(
      store, "create_budget", Access::write,
      [](const Args& args) {
        // Braces evaluate from left to right, so category is read before monthlyLimit. Without an
        // accountId the budget belongs to no card; the same category may then exist once without a
        // card and once more for card 1, but a second one for either is refused.
        return NewBudget{args.required<std::string>("category"),
                         args.required<double>("monthlyLimit"),
                         args.optional<std::int64_t>("accountId")};
      },
      [](Connection& db, const NewBudget& b) {
        return execute_result_json(create_budget(db, b.category, b.monthly_limit, b.account_id));
      }));
  set.add(read_then_run(
      store, "update_budget_limit", Access::write,
      [](const Args& args) {
        return IdAndNumber{id_arg(args), args.required<double>("monthlyLimit")};
      },
      [](Connection& db, const IdAndNumber& in) {
        return execute_result_json(update_budget_limit(db, in.id, in.number));
      }));
  set.add(read_then_run(store, "set_budget_pinned", Access::write, pinned_arg,
                        [](Connection& db, const IdAndFlag& in) {
                          return execute_result_json(set_budget_pinned(db, in.id, in.flag));
                        }));
  // The list is the wanted order from first to last: after [2, 1], budget 2 heads list_budgets.
  // The answer is null, unlike the other budget writes, which return an execute result.
  set.add(read_then_run(store, "reorder_budgets", Access::write, ids_arg,
                        [](Connection& db, const std::vector<std::int64_t>& ids) {
                          reorder_budgets(db, ids);
                          return Json(nullptr);
                        }));
  set.add(read_then_run(
      store, "delete_budget", Access::write, id_arg,
      [](Connection& db, std::int64_t id) { return execute_result_json(delete_budget(db, id)); }));
}

void add_goal_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_savings_goals", Access::read, [](Connection& db) {
    return list_json(list_savings_goals(db), goal_json);
  }));
  set.add(read_then_run(
      store, "create_savings_goal", Access::write,
      [](const Args& args) {
        // manualAmount is read only on creation and starts at 0 when left out. It travels beside
        // the fields because goal_arg is shared with the update, which does not take it.
        return std::pair{goal_arg(args), args.value_or<double>("manualAmount", 0)};
      },
      [](Connection& db, const std::pair<SavingsGoalFields, double>& in) {
        return execute_result_json(create_savings_goal(db, in.first, in.second));
      }));
  set.add(read_then_run(
      store, "update_savings_goal", Access::write,
      [](const Args& args) {
        // Neither the manual amount nor the pinned state is part of an update: a caller who sends
        // them here changes nothing, since goal_arg does not read those keys.
        // set_goal_manual_amount and set_goal_pinned are the ways to change them.
        return std::pair{id_arg(args), goal_arg(args)};
      },
      [](Connection& db, const std::pair<std::int64_t, SavingsGoalFields>& in) {
        return execute_result_json(update_savings_goal(db, in.first, in.second));
      }));
  set.add(read_then_run(
      store, "set_goal_manual_amount", Access::write,
      [](const Args& args) {
        return IdAndNumber{id_arg(args), args.required<double>("amount")};
      },
      [](Connection& db, const IdAndNumber& in) {
        return execute_result_json(set_goal_manual_amount(db, in.id, in.number));
      }));
  set.add(read_then_run(store, "set_goal_pinned", Access::write, pinned_arg,
                        [](Connection& db, const IdAndFlag& in) {
                          return execute_result_json(set_goal_pinned(db, in.id, in.flag));
                        }));
  // Works like reorder_budgets, with the same "ids" argument and the same null answer.
  set.add(read_then_run(store, "reorder_savings_goals", Access::write, ids_arg,
                        [](Connection& db, const std::vector<std::int64_t>& ids) {
                          reorder_savings_goals(db, ids);
                          return Json(nullptr);
                        }));
  set.add(read_then_run(store, "delete_savings_goal", Access::write, id_arg,
                        [](Connection& db, std::int64_t id) {
                          return execute_result_json(delete_savings_goal(db, id));
                        }));
}

}  // namespace

// Entry point for the data set; everything above is private to this translation unit. A new budget
// or goal command belongs in one of the two helpers to be registered.
void add_budget_and_goal_commands(CommandSet& set, DataStore& store) {
  add_budget_commands(set, store);
  add_goal_commands(set, store);
}

}  // namespace quor
