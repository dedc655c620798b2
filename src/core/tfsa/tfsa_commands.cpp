// The JSON face of the tax-free savings contributions.
#include "core/tfsa/tfsa_commands.h"

#include "core/store/command_json.h"
#include "core/tfsa/tfsa_contributions.h"
#include "core/tfsa/tfsa_json.h"

namespace quor {
namespace {

// Carries the arguments from the step that reads them to the step that has the connection.
struct NewContribution {
  std::string date;
  double amount;
  std::optional<std::string> description;
  std::optional<std::int64_t> account_id;
};

}  // namespace

void add_tfsa_contribution_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_tfsa_contributions", Access::read, [](Connection& db) {
    return list_json(list_tfsa_contributions(db), contribution_json);
  }));
  set.add(read_then_run(
      store, "add_tfsa_contribution", Access::write,
      [](const Args& args) {
        // The amount comes as a number here, not as typed text. A description left out becomes "",
        // while an explicit null stays null and is stored as NULL.
        return NewContribution{args.required<std::string>("date"), args.required<double>("amount"),
                               text_arg(args, "description", ""),
                               optional_id_in(args, "accountId")};
      },
      [](Connection& db, const NewContribution& c) {
        add_tfsa_contribution(db, c.date, c.amount, c.description, c.account_id);
        return Json(nullptr);
      }));
  // The caller sends the record as it was shown, id and version together, so the delete can refuse
  // a row that changed in the meantime.
  set.add(read_then_run(store, "delete_tfsa_contribution", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          delete_tfsa_contribution(db, shown);
                          return Json(nullptr);
                        }));
  // Takes the list the page was showing, not a bare "delete everything". An empty list therefore
  // succeeds on an empty table and is refused when the table holds a row.
  set.add(read_then_run(
      store, "delete_all_tfsa_contributions", Access::write,
      [](const Args& args) { return shown_list_arg(args, "contributions"); },
      [](Connection& db, const std::vector<ShownRecord>& shown) {
        delete_all_tfsa_contributions(db, shown);
        return Json(nullptr);
      }));
}

}  // namespace quor
