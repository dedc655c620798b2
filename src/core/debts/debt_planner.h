#pragma once

// The debt planner: the cards in debt, the snowball and avalanche payoff plans with an extra
// monthly payment, what extra clears everything within fixed horizons, a working set of what-if
// events and saved scenarios, and the lines of the payoff timeline. It writes nothing; the
// simulation is the finance library's.

#include "core/finance/debt_payoff.h"
#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/connection.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

struct Debt {
  std::int64_t id = 0;
  std::string name;
  double balance = 0;  // the positive amount owed
  double rate = 0;     // annual percent
  double min_payment = 0;
};

// The cards that are not hidden and whose balance is below 0, of any type, in the cards' order:
// the balance owed, `interest_rate` (0 when none) and `min_payment_amount` when set (0
// included), else `credit_monthly_payment`, else 0.
std::vector<Debt> debts_from_cards(const std::vector<AccountWithBalance>& cards);

enum class PayoffStrategy { snowball, avalanche };

// "snowball" or "avalanche", as the finance library and the pages name them.
std::string_view strategy_name(PayoffStrategy strategy);

struct PayoffScenario {
  std::string name;
  std::vector<finance::PayoffEvent> events;
  bool enabled = true;
  std::string color;
};

struct PlannerQuestion {
  PayoffStrategy strategy = PayoffStrategy::snowball;
  double extra = 0;
  std::vector<finance::PayoffEvent> working_events;  // the enabled ones only
  std::vector<PayoffScenario> scenarios;
};

inline constexpr std::array<int, 4> TARGET_PAYOFF_MONTHS = {12, 24, 36, 60};
// The chart draws at most this many months.
inline constexpr int kChartMonths = 120;

// What `better` saves against `base`: fewer months and less interest (negative when it costs).
struct PlanGain {
  int months = 0;
  double interest = 0;
};

PlanGain plan_gain(const finance::PayoffPlan& base, const finance::PayoffPlan& better);

struct WorkingPlan {
  finance::PayoffPlan plan;
  PlanGain gain;  // against the chosen plan
};

struct TargetPayoff {
  int months = 0;
  std::string label;
  double extra_needed = 0;
};

struct ChartLine {
  std::string name;
  std::string color;
  std::vector<double> values;
};

// Month 0 to the chosen plan's last month, at most kChartMonths; no line runs further.
struct PayoffChart {
  std::vector<std::string> labels;
  std::vector<double> current;
  std::optional<std::vector<double>> working;
  std::vector<ChartLine> scenarios;  // enabled, with events and a line of 2 points or more
};

struct DebtPlan {
  std::string currency;
  std::vector<Debt> debts;
  double total_owed = 0;
  double total_minimums = 0;
  double average_rate = 0;  // weighted by balance; 0 when nothing is owed
  double extra = 0;
  double monthly_outflow = 0;  // the minimums and the extra
  PayoffStrategy strategy = PayoffStrategy::snowball;
  finance::PayoffPlan snowball;
  finance::PayoffPlan avalanche;
  PlanGain saved;                      // the chosen plan against the other one
  std::optional<WorkingPlan> working;  // with at least one working event
  std::vector<TargetPayoff> targets;
  std::optional<PayoffChart> chart;  // while the chosen plan runs at least one month

  const finance::PayoffPlan& chosen() const;
};

// The extra monthly payment on top of the minimums that clears every debt in `months`: the
// instalments of amortised loans over that many months less the minimums, never below 0; 0 for
// no months or no debts.
double extra_needed_for_target(const std::vector<Debt>& debts, int months);

DebtPlan plan_debts(std::vector<Debt> debts, const PlannerQuestion& question);

// The same over the cards in debt, with the display currency ("ZAR" when none is set).
DebtPlan debt_planner(Connection& db, const PlannerQuestion& question);

}  // namespace quor
