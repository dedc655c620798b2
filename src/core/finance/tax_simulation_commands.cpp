// The JSON face of the saved tax simulations.
#include "core/finance/tax_simulation_commands.h"

#include "core/finance/tax_simulations.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// The input and result go out as the stored JSON text, not as nested objects, so a reader has to
// parse them again.
Json simulation_json(const TaxSimulation& s) {
  return {{"id", s.id},
          {"version", s.version},
          {"label", s.label},
          {"tax_year", s.tax_year},
          {"input_json", s.input_json},
          {"result_json", s.result_json},
          {"created_at", or_null(s.created_at)}};
}

// Carries the arguments from the reading step of save_tax_simulation to the step that has the
// connection.
struct NewSimulation {
  std::string label;
  std::string tax_year;
  std::string input_json;
  std::string result_json;
};

}  // namespace

void add_tax_simulation_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_tax_simulations", Access::read, [](Connection& db) {
    return list_json(list_tax_simulations(db), simulation_json);
  }));
  set.add(read_then_run(
      store, "save_tax_simulation", Access::write,
      [](const Args& args) {
        // All four arguments are required. Input and result may be any JSON value and are dumped
        // to compact text for their columns.
        return NewSimulation{
            args.required<std::string>("label"), args.required<std::string>("taxYear"),
            args.required<Json>("input").dump(), args.required<Json>("result").dump()};
      },
      [](Connection& db, const NewSimulation& s) {
        return execute_result_json(
            save_tax_simulation(db, s.label, s.tax_year, s.input_json, s.result_json));
      }));
  // Deleting takes the shown record rather than a bare id, so that delete_tax_simulation can check
  // it against the stored row first.
  set.add(read_then_run(store, "delete_tax_simulation", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          return execute_result_json(delete_tax_simulation(db, shown));
                        }));
}

}  // namespace quor
