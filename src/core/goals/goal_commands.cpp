// The JSON face of savings goals.
#include "core/goals/goal_commands.h"

#include "core/goals/goal_json.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// Create and update share this reader, so both take the same argument names. Name and target
// amount are required; an update that leaves out an optional field hands over none for it, not the
// stored value.
SavingsGoalFields goal_arg(const Args& args) {
  return {.name = args.required<std::string>("name"),
          .target_amount = args.required<double>("targetAmount"),
          .target_date = args.optional<std::string>("targetDate"),
          .account_id = optional_id_in(args, "accountId"),
          .goal_type = args.optional<std::string>("goalType"),
          .priority = args.optional<std::int64_t>("priority")};
}

}  // namespace

// Each writing command is split in two: the first function turns the arguments into typed values,
// the second makes the store call and turns its outcome into JSON. Whatever the second needs must
// travel in the first one's single return value, hence the pairs.
void add_goal_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_savings_goals", Access::read, [](Connection& db) {
    return list_json(list_savings_goals(db), goal_json);
  }));
  set.add(read_then_run(
      store, "create_savings_goal", Access::write,
      [](const Args& args) {
        // A goal created without manualAmount starts at 0.
        return std::pair{goal_arg(args), args.value_or<double>("manualAmount", 0)};
      },
      [](Connection& db, const std::pair<SavingsGoalFields, double>& in) {
        return execute_result_json(create_savings_goal(db, in.first, in.second));
      }));
  set.add(read_then_run(
      store, "update_savings_goal", Access::write,
      [](const Args& args) {
        return std::pair{shown_arg(args), goal_arg(args)};
      },
      [](Connection& db, const std::pair<ShownRecord, SavingsGoalFields>& in) {
        // No manual amount is passed, so editing the other fields leaves the stored one alone;
        // set_goal_manual_amount changes it.
        return execute_result_json(update_savings_goal(db, in.first, in.second, std::nullopt));
      }));
  set.add(read_then_run(
      store, "set_goal_manual_amount", Access::write,
      [](const Args& args) {
        return std::pair{shown_arg(args), args.required<double>("amount")};
      },
      [](Connection& db, const std::pair<ShownRecord, double>& in) {
        return execute_result_json(set_goal_manual_amount(db, in.first, in.second));
      }));
  set.add(read_then_run(
      store, "set_goal_pinned", Access::write,
      [](const Args& args) {
        return std::pair{shown_arg(args), args.required<bool>("pinned")};
      },
      [](Connection& db, const std::pair<ShownRecord, bool>& in) {
        return execute_result_json(set_goal_pinned(db, in.first, in.second));
      }));
  // The goals arrive as shown records, not bare ids, and success answers null instead of an
  // execute result.
  set.add(read_then_run(
      store, "reorder_savings_goals", Access::write,
      [](const Args& args) { return shown_list_arg(args, "goals"); },
      [](Connection& db, const std::vector<ShownRecord>& goals) {
        reorder_savings_goals(db, goals);
        return Json(nullptr);
      }));
  // One shown record is the whole input, so shown_arg itself serves as the reader.
  set.add(read_then_run(store, "delete_savings_goal", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          return execute_result_json(delete_savings_goal(db, shown));
                        }));
}

}  // namespace quor
