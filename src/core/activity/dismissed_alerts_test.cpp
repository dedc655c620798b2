/*
 * Checks that dismissing a key twice leaves one row with a renewed time.
 */
#include "core/activity/dismissed_alerts.h"
#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using DismissedAlerts = testing::DatabaseTest;

TEST_F(DismissedAlerts, DismissingAKeyAgainKeepsOneRow) {
  dismiss_alert(db, "budget-3-2025-03");
  // Plants an old time, because CURRENT_TIMESTAMP counts whole seconds and two quick dismissals
  // could store equal times.
  execute(db, "UPDATE dismissed_alerts SET dismissed_at = '2000-01-01 00:00:00'");
  EXPECT_EQ(dismiss_alert(db, "budget-3-2025-03").rows_affected, 1);
  EXPECT_EQ(list_dismissed_alert_keys(db), std::vector<std::string>{"budget-3-2025-03"});
  EXPECT_NE(select_value(db, "SELECT dismissed_at FROM dismissed_alerts"),
            SqlValue(std::string("2000-01-01 00:00:00")));
}

}  // namespace
}  // namespace quor
