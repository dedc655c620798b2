// The JSON face of the dismissed notifications.
#include "core/activity/dismissed_alert_commands.h"

#include "core/activity/dismissed_alerts.h"
#include "core/store/command_json.h"

namespace quor {

// Exposes the dismissed keys as two JSON commands: a read that returns the whole list, and a write
// that takes the required key from the arguments before its second step gets the connection and
// calls dismiss_alert.
void add_dismissed_alert_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_dismissed_alert_keys", Access::read,
                       [](Connection& db) { return Json(list_dismissed_alert_keys(db)); }));
  set.add(read_then_run(
      store, "dismiss_alert", Access::write,
      [](const Args& args) { return args.required<std::string>("key"); },
      [](Connection& db, const std::string& key) {
        return execute_result_json(dismiss_alert(db, key));
      }));
}

}  // namespace quor
