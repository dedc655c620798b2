#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "tfsa", what the tax-free savings page asks:
//   tfsa_overview {}: the page's figures for today (the core's clock);
//   log_tfsa_contribution {date, amount, description, accountId}, the fields as typed:
//     {checkMessage, amount}, checkMessage null and the amount stored once written;
//   save_tfsa_limits {annualLimit, lifetimeLimit}, as typed, blank or null for the table's:
//     {checkMessage};
//   tfsa_projection {principal, rate, frequency, monthly}: {rate, monthly} as read and the
//     points [{label, years, value}].
CommandSet tfsa_commands(DataStore& store);

// The same on the process's store.
CommandSet tfsa_commands();

}  // namespace quor
