#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// detect_subscriptions {today?}: {patterns, totalMonthly, totalAnnual, recurring,
// recurringMonthlyTotal}, over every transaction since the cut-off.
void add_subscription_commands(CommandSet& set, DataStore& store);

}  // namespace quor
