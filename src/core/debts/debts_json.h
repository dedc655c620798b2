#pragma once

#include "core/command/args.h"
#include "core/debts/debt_planner.h"
#include "core/debts/payoff_events.h"

#include <string_view>
#include <vector>

namespace quor {

// The debt planner's records as the page keeps them: events as the finance library's pages
// write them ({type, month, debtId, newRate, newExtraPayment, lumpDebtId, lumpAmount}), with an
// `enabled` flag among the working events, and scenarios {name, events, enabled, color}.

// "strategy": "snowball" (also when left out) or "avalanche".
PayoffStrategy strategy_arg(const Args& args);

// The events of the list `key` whose "enabled" is true, without their flag.
std::vector<finance::PayoffEvent> enabled_events_arg(const Args& args, std::string_view key);

std::vector<PayoffScenario> scenarios_arg(const Args& args, std::string_view key);

Json to_json(const finance::PayoffEvent& event);
Json to_json(const PayoffScenario& scenario);
Json to_json(const DebtPlan& plan);

}  // namespace quor
