#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "debts", what the debt planner asks; it writes nothing:
//   debt_planner {strategy ("snowball" when left out, or "avalanche"), extraPayment (as typed,
//     0 when empty), events (the working events, each with "enabled"), scenarios ({name,
//     events, enabled, color})}: the cards in debt with their totals, both strategies' plans
//     and what the chosen one saves, the plan of the enabled working events (null when none),
//     the Target Payoff horizons and the chart's lines, with the display currency;
//   new_payoff_event {kind, month, newExtra, lumpAmount, newRate, debtId}, the form's fields as
//     typed: the event to append, or null when the form is refused;
//   new_payoff_scenario {name, events (the working events), saved (how many scenarios are
//     saved)}: the scenario to append, or null while no event is enabled.
CommandSet debts_commands(DataStore& store);

// The same on the process's store.
CommandSet debts_commands();

}  // namespace quor
