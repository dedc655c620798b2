/*
 * Keeps the dismissed keys in one table, which refresh_alerts reads in full to filter the alerts
 * it computes.
 */
#include "core/activity/dismissed_alerts.h"

#include "core/sqlite/row_reader.h"
#include "core/store/column_checks.h"

namespace quor {

std::vector<std::string> list_dismissed_alert_keys(Connection& connection) {
  return read_records<std::string>(connection, "SELECT alert_key FROM dismissed_alerts", {},
                                   [](RowReader& row) { return row.text(); });
}

ExecuteResult dismiss_alert(Connection& connection, const std::string& key) {
  require_stored(rule_of("dismissed_alerts", "alert_key"), key);
  // The upsert needs alert_key to be unique; a repeated key then renews dismissed_at and keeps its
  // one row.
  return execute(connection,
                 "INSERT INTO dismissed_alerts (alert_key) VALUES (?)"
                 " ON CONFLICT(alert_key) DO UPDATE SET dismissed_at = CURRENT_TIMESTAMP",
                 {key});
}

}  // namespace quor
