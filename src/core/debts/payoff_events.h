#pragma once

// The what-if events and saved scenarios of the debt planner, built from what the page's forms
// hold. Both live only while the page is shown; nothing here is stored.

#include "core/debts/debt_planner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The extra monthly payment field's amount, 0 when it is empty or no amount; amounts are read
// as core/money/money_text.h reads every money field (throwing "Amount is too large." beyond
// the largest amount), the rate and the month as numbers that are no amounts.
double extra_payment(const std::string& typed);

// The event form: the kind chosen and its fields as typed.
struct PayoffEventForm {
  std::string kind;  // "salary-increase", "lump-sum" or "rate-change"
  std::string month;
  std::string new_extra;
  std::string lump_amount;
  std::string new_rate;
  std::optional<std::int64_t> debt_id;  // shared by the lump sum and the rate change
};

// The event to append, or nullopt when the form is refused (the page shows no message):
//   salary increase: a new extra that is no number above 0;
//   lump sum: an amount that is no number above 0, or no debt chosen;
//   rate change: no debt chosen, or a new rate that is empty or no number of 0 or more (an
//     explicit 0 is a change to 0 %);
//   any other kind.
// The month is the field's number as typed, unset when it is none; which months take effect is
// the simulation's rule.
std::optional<finance::PayoffEvent> new_payoff_event(const PayoffEventForm& form);

inline constexpr std::array<std::string_view, 8> SCENARIO_COLORS = {
    "#00e5a0", "#3b82f6", "#f59e0b", "#a855f7", "#ec4899", "#06b6d4", "#f97316", "#84cc16"};

// A new scenario of the enabled working events, after `saved` scenarios: named by the trimmed
// name, or "Scenario <saved + 1>" when it is blank, enabled, in the colour at `saved` modulo 8.
// nullopt when no event is enabled.
std::optional<PayoffScenario> new_payoff_scenario(
    const std::string& name, const std::vector<finance::PayoffEvent>& enabled_events,
    std::size_t saved);

}  // namespace quor
