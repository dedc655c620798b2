#pragma once

#include "core/dashboard/subscription_detector.h"
#include "core/sqlite/connection.h"

#include <string>
#include <vector>

namespace quor {

// What the detector reads of every transaction dated on or after `from`, newest first, as
// list_transactions orders them.
std::vector<SubscriptionCharge> list_subscription_charges(Connection& db, const std::string& from);

}  // namespace quor
