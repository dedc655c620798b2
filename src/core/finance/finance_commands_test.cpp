/*
 * Calls the finance commands by name, as a client would, and checks the JSON they answer or the
 * text of their refusal. Both paths go through `call`: it finds the command, runs it with JSON
 * arguments and unwraps the answer, and `refusal` turns an exception from it into text. Tests that
 * depend on the current date set QUOR_TODAY for their own scope. The calculators are covered here
 * mainly for what the JSON layer adds, such as defaults, nulls, id types and error texts.
 */
#include "core/finance/finance_commands.h"

#include "core/finance/finance_json.h"
#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

Json call(const std::string& name, Json args = Json::object()) {
  // Built on the first call and shared by the later ones, which works because the handlers keep no
  // state.
  static const CommandSet set = finance_commands();
  const Command* command = set.find(name);
  if (command == nullptr) throw std::logic_error("no command " + name);
  EXPECT_EQ(command->access, Access::read);
  // The part before the command name is what refusals quote, so the expected texts below start
  // with "command plugin:finance|".
  Invocation invocation{Args("plugin:finance|" + name, std::move(args)), {}, {}};
  // std::get throws when the answer holds something other than Json, which fails the test.
  return std::get<Json>(command->run(invocation));
}

// Catches an unknown command name as well, so tests compare the full text and not merely the fact
// of a refusal.
std::string refusal(const std::string& name, Json args) {
  try {
    call(name, std::move(args));
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no refusal";
}

TEST(FinanceCommands, ComputeTaxReturnAnswersTheEstimate) {
  Json e = call("compute_tax_return", {{"taxYear", "2026/2027"},
                                       {"incomeFrequency", "annual"},
                                       {"incomeAmount", 600000},
                                       {"annualRetirementContribution", 200000},
                                       {"age", 66},
                                       {"medicalMembers", 3}});
  EXPECT_EQ(e["taxYear"], "2026/2027");
  EXPECT_EQ(e["finalTaxPayableAnnual"], 56430);
  EXPECT_EQ(e["bracketBreakdown"].size(), 3u);
  EXPECT_EQ(e["bracketBreakdown"][2]["taxOnSlice"], 16089);
  // 600000 less the tax of 56430 less 2125.44, which is 177.12 a month. The retirement
  // contribution lowers the tax but is not taken off the net.
  EXPECT_NEAR(e["netAnnual"].get<double>(), 541444.56, 1e-6);
}

TEST(FinanceCommands, ComputeTaxReturnDefaultsAndToday) {
  // The last day of February still belongs to the tax year that began the March before, hence
  // 2024/2025 without a taxYear argument.
  testing::ScopedEnv today("QUOR_TODAY", "2025-02-28");
  Json e = call(
      "compute_tax_return",
      {{"incomeFrequency", "monthly"}, {"incomeAmount", 2000}, {"fxRateToZAR", 18}, {"age", 30}});
  EXPECT_EQ(e["taxYear"], "2024/2025");
  // 2000 a month at a rate of 18 over twelve months: 2000 * 18 * 12.
  EXPECT_EQ(e["grossAnnualZAR"], 432000);
  EXPECT_EQ(e["retirementDeduction"], 0);
  EXPECT_EQ(e["medicalCredit"], 0);
  EXPECT_EQ(refusal("compute_tax_return", {{"incomeFrequency", "annual"}, {"age", 30}}),
            "command plugin:finance|compute_tax_return missing required key incomeAmount");
}

// The tax estimator keeps this record as JSON in its history; its field order is part of it.
TEST(FinanceCommands, TaxReturnEstimateKeepsItsFieldOrder) {
  // An ordered_json iterates in insertion order, so the keys come out as to_json wrote them. A
  // default record is enough, as the values play no part.
  nlohmann::ordered_json estimate = finance::to_json(finance::TaxReturnEstimate{});
  std::vector<std::string> keys;
  for (const auto& item : estimate.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "taxYear", "grossAnnualZAR", "grossMonthlyZAR", "retirementDeduction",
                      "taxableIncome", "grossTax", "marginalRate", "bracketBreakdown", "rebate",
                      "taxAfterRebates", "medicalCredit", "finalTaxPayableAnnual",
                      "finalTaxPayableMonthly", "uifMonthly", "uifAnnual", "netAnnual",
                      "netMonthly", "effectiveRate"}));
}

TEST(FinanceCommands, TaxYearKeysAndRules) {
  testing::ScopedEnv today("QUOR_TODAY", "2027-03-15");
  EXPECT_EQ(call("current_tax_year_key"), "2027/2028");
  EXPECT_EQ(call("current_tax_year_key", {{"date", "2026-02-28"}}), "2025/2026");
  // The shape is right but February has no such day, so the check covers the calendar and not just
  // the pattern.
  EXPECT_EQ(refusal("current_tax_year_key", {{"date", "2026-02-30"}}),
            "date must be a date written YYYY-MM-DD, not \"2026-02-30\"");
  EXPECT_EQ(call("list_tax_year_keys"), Json({"2024/2025", "2025/2026", "2026/2027"}));
  // There are no rules for 2027/2028, and the answer names the year whose rules were used instead.
  Json rules = call("get_tax_year", {{"key", "2027/2028"}});
  EXPECT_EQ(rules["key"], "2026/2027");
  // The top bracket has no upper edge.
  EXPECT_EQ(rules["brackets"][6]["upTo"], nullptr);
  EXPECT_EQ(rules["medicalCredit"]["additionalDependant"], 254);
  EXPECT_EQ(call("medical_tax_credit", {{"members", 4}, {"taxYear", "2025/2026"}}), 14640);
  EXPECT_EQ(call("compute_income_tax",
                 {{"taxableIncome", 237101}, {"taxYear", "2025/2026"}})["marginalRate"],
            0.26);
}

TEST(FinanceCommands, TfsaLimitsAndSummary) {
  EXPECT_EQ(call("tfsa_annual_limit", {{"key", "2026/2027"}}), 46000);
  EXPECT_EQ(call("tfsa_annual_limit", {{"key", "2014/2015"}}), nullptr);
  EXPECT_EQ(refusal("tfsa_annual_limit", {{"key", "2026"}}),
            "\"2026\" is not a tax year; write it as YYYY/YYYY, e.g. 2025/2026");
  testing::ScopedEnv today("QUOR_TODAY", "2027-03-15");
  // The two contributions lie on either side of 1 March: 500 counts for the current year, 1500 for
  // the lifetime, and 46000 - 500 remain. A null lifetime limit means no limit, so nothing remains
  // to be counted and nothing can be exceeded.
  Json s = call(
      "tfsa_summary",
      {{"contributions",
        {{{"amount", 1000}, {"date", "2027-02-28"}}, {{"amount", 500}, {"date", "2027-03-01"}}}},
       {"annualLimit", 46000},
       {"lifetimeLimit", nullptr}});
  EXPECT_EQ(s["contributedThisYear"], 500);
  EXPECT_EQ(s["contributedLifetime"], 1500);
  EXPECT_EQ(s["annualRemaining"], 45500);
  EXPECT_EQ(s["lifetimeRemaining"], nullptr);
  EXPECT_EQ(s["isOverLifetime"], false);
}

TEST(FinanceCommands, NonFiniteResultsTravelAsNull) {
  EXPECT_EQ(call("loan_payment", {{"principal", 1000}, {"annualRatePercent", 0}, {"months", 0}}),
            nullptr);
  // The monthly factor is about 834, so 1e300 passes the largest double after three of the 120
  // months and becomes infinity.
  EXPECT_EQ(
      call("project_growth",
           {{"principal", 1e300}, {"ratePercent", 1e6}, {"years", 10}, {"frequency", "monthly"}}),
      nullptr);
  Json too_low = call("payoff_schedule",
                      {{"balance", 10000}, {"annualRatePercent", 18}, {"monthlyPayment", 150}});
  EXPECT_EQ(too_low, Json({{"monthsToPayoff", nullptr},
                           {"totalInterestPaid", nullptr},
                           {"totalPaid", nullptr},
                           {"paymentTooLow", true}}));
  EXPECT_EQ(refusal("effective_annual_rate", {{"nominalPercent", 12}, {"frequency", "weekly"}}),
            "The compounding frequency must be daily, monthly or annually, not \"weekly\"");
}

// The debt planner sends numeric card ids, and events hold its form fields' text as typed.
TEST(FinanceCommands, DebtPlanKeepsIdsAndReadsTypedEventFields) {
  // The ids are numbers here, while the simulation works with their text.
  Json debts = {
      {{"id", 1}, {"name", "Loan"}, {"balance", 5000}, {"rate", 12}, {"minPayment", 150}},
      {{"id", 2}, {"name", "Store"}, {"balance", 300}, {"rate", 24}, {"minPayment", 100}},
      {{"id", 3}, {"name", "Card"}, {"balance", 2000}, {"rate", 30}, {"minPayment", 100}}};
  Json plan =
      call("debt_payoff_plan", {{"debts", debts}, {"extraPayment", 200}, {"strategy", "snowball"}});
  // The order returns the ids as the numbers that were sent; the maps below have text keys, as
  // JSON objects must.
  EXPECT_EQ(plan["order"], Json({2, 3, 1}));
  EXPECT_EQ(plan["paidOffMonth"], Json({{"1", 21}, {"2", 2}, {"3", 9}}));
  EXPECT_EQ(plan["timeline"][0]["balances"]["2"], 300);

  // The texts "3" and "4000" are read as numbers, and the text "1" matches the numeric id 1. The
  // second event has an empty month and so changes nothing; the result is the 8 months of the lump
  // sum alone.
  Json events = {{{"type", "lump-sum"},
                  {"month", "3"},
                  {"lumpDebtId", "1"},
                  {"lumpAmount", "4000"},
                  {"enabled", true}},
                 {{"type", "rate-change"}, {"month", ""}, {"debtId", 1}, {"newRate", 0}}};
  Json with_events = call(
      "debt_payoff_plan_with_events",
      {{"debts", debts}, {"extraPayment", 200}, {"strategy", "avalanche"}, {"events", events}});
  EXPECT_EQ(with_events["totalMonths"], 8);
  // minPayment is missing too, but the fields are read in order and the first bad one is reported.
  EXPECT_EQ(refusal("debt_payoff_plan",
                    {{"debts", {{{"id", 1}, {"balance", 10}}}}, {"strategy", "snowball"}}),
            "invalid args `debts` for command `plugin:finance|debt_payoff_plan`: item 0: `rate` "
            "must be a number");
}

}  // namespace
}  // namespace quor
