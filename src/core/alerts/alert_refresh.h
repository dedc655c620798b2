#pragma once

#include "core/alerts/alert_rules.h"
#include "core/sqlite/connection.h"

#include <vector>

namespace quor {

// The rules' inputs for `today`: its month's figures, the budgets, the recurring items, the
// cards with their balances and the goals.
AlertInputs load_alert_inputs(Connection& db, const CivilDate& today);

// The active notifications: compute_alerts over the inputs for `today`, less every alert whose
// key was dismissed. Throws the store's failure when a read fails; nothing is written.
std::vector<AppAlert> refresh_alerts(Connection& db, const CivilDate& today);

}  // namespace quor
