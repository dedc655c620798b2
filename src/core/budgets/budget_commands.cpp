// The JSON face of budgets.
#include "core/budgets/budget_commands.h"

#include "core/budgets/budgets.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

Json budget_json(const Budget& b) {
  return {{"id", b.id},
          {"category", b.category},
          {"monthly_limit", b.monthly_limit},
          {"account_id", or_null(b.account_id)},
          {"sort_order", b.sort_order},
          {"pinned", b.pinned},
          {"created_at", or_null(b.created_at)}};
}

}  // namespace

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
                        [](Connection& db, const PinnedArg& in) {
                          return execute_result_json(set_budget_pinned(db, in.id, in.pinned));
                        }));
  set.add(read_then_run(store, "reorder_budgets", Access::write, ids_arg,
                        [](Connection& db, const std::vector<std::int64_t>& ids) {
                          reorder_budgets(db, ids);
                          return Json(nullptr);
                        }));
  set.add(read_then_run(
      store, "delete_budget", Access::write, id_arg,
      [](Connection& db, std::int64_t id) { return execute_result_json(delete_budget(db, id)); }));
}

}  // namespace quor
