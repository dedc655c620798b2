/*
 * Registers the commands that list, save and delete saved scenarios. Listing runs straight on the
 * store with read access; saving and deleting first read their arguments into a request, then run
 * on the connection with write access.
 */
#include "core/tools/scenario_commands.h"

#include "core/platform/instant.h"
#include "core/store/command_json.h"
#include "core/tools/scenarios.h"

namespace quor::tools {
namespace {

struct SaveRequest {
  std::string tool;
  Json fields;
  std::int64_t now_ms;
};

struct DeleteRequest {
  std::string tool;
  std::int64_t id;
};

}  // namespace

void add_scenario_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_scenarios", Access::read, list_scenarios));
  set.add(read_then_run(
      store, "save_scenario", Access::write,
      [](const Args& args) {
        return SaveRequest{args.required<std::string>("tool"), args.required<Json>("fields"),
                           system_now_ms()};
      },
      [](Connection& db, const SaveRequest& request) {
        ScenarioSaved saved = save_scenario(db, request.tool, request.fields, request.now_ms);
        // A refused check is an ordinary reply, with `saved` false and the list unchanged; an
        // error thrown by save_scenario is not turned into such a reply here.
        return Json{{"saved", saved.saved},
                    {"checkMessage", or_null(saved.check_message)},
                    {"list", std::move(saved.list)}};
      }));
  set.add(read_then_run(
      store, "delete_scenario", Access::write,
      [](const Args& args) {
        return DeleteRequest{args.required<std::string>("tool"), id_arg(args)};
      },
      [](Connection& db, const DeleteRequest& request) {
        return delete_scenario(db, request.tool, request.id);
      }));
}

}  // namespace quor::tools
