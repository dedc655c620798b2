#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::finance {

// One debt of the month-by-month payoff simulation; `id` is the key of every map of the plan.
struct DebtEntry {
  std::string id;
  double balance = 0;  // the positive amount owed
  double rate = 0;     // annual percent
  double min_payment = 0;
};

// A what-if event. `month` counts whole months from the start; an event without a usable
// month, or without the fields of its type, changes nothing.
struct PayoffEvent {
  std::string type;  // "rate-change", "salary-increase" or "lump-sum"
  std::optional<double> month;
  std::optional<std::string> debt_id;
  std::optional<double> new_rate;
  std::optional<double> new_extra_payment;  // replaces the monthly extra, not added to it
  std::optional<std::string> lump_debt_id;
  std::optional<double> lump_amount;
};

struct PayoffPoint {
  int month = 0;
  std::map<std::string, double> balances;  // at the end of the month
  double total = 0;
  double total_interest = 0;  // cumulative
};

struct PayoffPlan {
  std::vector<std::string> order;
  std::vector<PayoffPoint> timeline;
  std::map<std::string, int> paid_off_month;
  int total_months = 0;
  double total_interest = 0;
  double total_paid = 0;
};

// Minimum payments on every debt each month, the extra on one target debt at a time in the
// order of `strategy`: "snowball" smallest balance first, anything else highest rate first.
// Runs until everything is paid or for at most 600 months.
PayoffPlan debt_payoff_plan(const std::vector<DebtEntry>& debts, double extra_payment,
                            std::string_view strategy);

PayoffPlan debt_payoff_plan_with_events(const std::vector<DebtEntry>& debts, double extra_payment,
                                        std::string_view strategy,
                                        const std::vector<PayoffEvent>& events);

}  // namespace quor::finance
