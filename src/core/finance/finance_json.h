#pragma once

#include "core/command/args.h"
#include "core/finance/debt_payoff.h"
#include "core/finance/interest.h"
#include "core/finance/salary_tax.h"
#include "core/finance/tfsa.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace quor::finance {

// The pages' JSON form of the finance records: lowerCamel field names, and null for a figure
// that is not a finite number (JSON has no NaN or infinity).

Json to_json(const TaxYearRules& rules);
Json to_json(const IncomeTaxResult& result);
// The estimate is stored as JSON in the tax estimator's history, so its fields keep their order.
nlohmann::ordered_json to_json(const TaxReturnEstimate& estimate);
Json to_json(const TfsaSummary& summary);
Json to_json(const PayoffScheduleResult& result);
Json to_json(const ContractVsCashResult& result);
Json projection_periods_json();
Json number_or_null(double value);

TaxReturnInput read_tax_return_input(const Args& args);
std::vector<TfsaContribution> read_contributions(const Args& args, std::string_view key);
// One event as the pages write it ("type", "month", "debtId", ...); a field that is missing or
// unreadable stays unset, and fields of no event (such as the planner's "enabled") are ignored.
PayoffEvent read_event(const Json& item);
std::vector<PayoffEvent> read_events(const Args& args, std::string_view key);

// Debt ids arrive as numbers or texts; the simulation keys its maps by their text, as the
// pages' objects do, and the plan's `order` gives the ids back as they came.
struct DebtList {
  std::vector<DebtEntry> entries;
  std::map<std::string, Json> original_ids;
};
DebtList read_debts(const Args& args, std::string_view key);
Json to_json(const PayoffPlan& plan, const DebtList& debts);

}  // namespace quor::finance
