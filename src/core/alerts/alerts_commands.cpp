// The JSON face of the notification engine.
#include "core/alerts/alerts_commands.h"

#include "core/activity/dismissed_alerts.h"
#include "core/alerts/alert_refresh.h"
#include "core/platform/clock.h"
#include "core/store/store_command.h"

namespace quor {
namespace {

Json to_json(const AppAlert& alert) {
  return Json{{"key", alert.key},
              {"severity", severity_text(alert.severity)},
              {"title", alert.title},
              {"detail", alert.detail},
              {"href", alert.href}};
}

}  // namespace

CommandSet alerts_commands(DataStore& store) {
  CommandSet set("alerts");
  // One read holds the connection throughout, so the inputs and the dismissed keys are one
  // consistent picture.
  set.add(store_command(store, "refresh_alerts", Access::read, [](const Args&) -> StoreWork {
    return [today = require_civil_date(today_string(), "Today")](Connection& db) {
      Json list = Json::array();
      for (const AppAlert& alert : refresh_alerts(db, today)) list.push_back(to_json(alert));
      return list;
    };
  }));
  set.add(store_command(store, "dismiss_alert", Access::write, [](const Args& args) -> StoreWork {
    return [key = args.required<std::string>("key")](Connection& db) {
      dismiss_alert(db, key);
      return Json(nullptr);
    };
  }));
  return set;
}

CommandSet alerts_commands() {
  return alerts_commands(data_store());
}

}  // namespace quor
