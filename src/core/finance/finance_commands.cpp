/*
 * Binds the finance calculators to named commands. A handler reads its arguments from the call,
 * runs a calculator and turns the result into JSON; bad arguments and calculator refusals leave it
 * as exceptions. Handlers keep no state between calls and are registered as reads. A computed
 * number goes through number_or_null, because JSON has no NaN or infinity. Today's date is looked
 * up during the call, so a long-running process moves into a new tax year without a restart.
 */
#include "core/finance/finance_commands.h"

#include "core/finance/finance_json.h"
#include "core/platform/clock.h"

namespace quor {
namespace {

using namespace finance;

// The date argument `key`, or today when it is left out.
CivilDate date_or_today(const Args& args, std::string_view key) {
  auto text = args.optional<std::string>(key);
  // Today's text passes the same check as a given date, and an error names `key` in both cases.
  return require_civil_date(text ? *text : today_string(), key);
}

// A missing taxYear is handed on as an empty text, which leaves the choice of the year to
// get_tax_year. A year without rules of its own is not refused there: 2027/2028 gets the rules of
// 2026/2027.
const TaxYearRules& rules_arg(const Args& args) {
  return get_tax_year(args.value_or<std::string>("taxYear", ""));
}

// There is no default: a missing frequency is refused by the argument reader, an unknown word such
// as "weekly" by parse_compounding.
Compounding frequency_arg(const Args& args) {
  return parse_compounding(args.required<std::string>("frequency"));
}

void add_tax_commands(CommandSet& set) {
  set.add("list_tax_year_keys", Access::read,
          [](const Invocation&) -> Answer { return Json(list_tax_year_keys()); });
  set.add("default_tax_year", Access::read,
          [](const Invocation&) -> Answer { return Json(std::string(DEFAULT_TAX_YEAR)); });
  // The key follows from the date alone, so it can name a year that list_tax_year_keys does not
  // hold.
  set.add("current_tax_year_key", Access::read, [](const Invocation& call) -> Answer {
    return Json(current_tax_year_key(date_or_today(call.args, "date")));
  });
  set.add("get_tax_year", Access::read, [](const Invocation& call) -> Answer {
    return to_json(get_tax_year(call.args.value_or<std::string>("key", "")));
  });
  set.add("compute_income_tax", Access::read, [](const Invocation& call) -> Answer {
    return to_json(
        compute_income_tax(call.args.required<double>("taxableIncome"), rules_arg(call.args)));
  });
  set.add("tax_rebate", Access::read, [](const Invocation& call) -> Answer {
    return number_or_null(tax_rebate(call.args.required<double>("age"), rules_arg(call.args)));
  });
  set.add("medical_tax_credit", Access::read, [](const Invocation& call) -> Answer {
    return number_or_null(
        medical_tax_credit(call.args.required<double>("members"), rules_arg(call.args)));
  });
  set.add("uif_contribution", Access::read, [](const Invocation& call) -> Answer {
    return number_or_null(
        uif_contribution(call.args.required<double>("monthlyIncome"), rules_arg(call.args)));
  });
  set.add("compute_retirement_deduction", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    return number_or_null(compute_retirement_deduction(args.required<double>("contribution"),
                                                       args.required<double>("grossAnnualIncome"),
                                                       rules_arg(args)));
  });
  set.add("compute_tax_return", Access::read, [](const Invocation& call) -> Answer {
    TaxReturnInput input = read_tax_return_input(call.args);
    // Today is needed for an input without a tax year. "Today" is the name an error would give
    // this value, since it is no argument of the command.
    CivilDate today = require_civil_date(today_string(), "Today");
    // to_json returns an ordered_json for this record, while the answer carries a Json, hence the
    // explicit conversion.
    return Json(to_json(compute_tax_return(input, today)));
  });
}

void add_tfsa_commands(CommandSet& set) {
  set.add("tfsa_annual_limit", Access::read, [](const Invocation& call) -> Answer {
    // Two outcomes differ here: a well-formed year without a limit, such as 2014/2015, answers
    // null, while a malformed key such as "2026" throws.
    auto limit = tfsa_annual_limit(call.args.required<std::string>("key"));
    return limit ? Json(*limit) : Json(nullptr);
  });
  set.add("tfsa_lifetime_limit", Access::read,
          [](const Invocation&) -> Answer { return Json(TFSA_LIFETIME_LIMIT); });
  set.add("tfsa_summary", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    // The limits stay optional up to the calculator, so a limit that is not given is not mistaken
    // for a limit of 0.
    return to_json(tfsa_summary(
        read_contributions(args, "contributions"), args.optional<double>("annualLimit"),
        args.optional<double>("lifetimeLimit"), date_or_today(args, "now")));
  });
}

void add_interest_commands(CommandSet& set) {
  set.add("projection_periods", Access::read,
          [](const Invocation&) -> Answer { return projection_periods_json(); });
  set.add("project_growth", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    // The frequency is required whatever the mode is. C++ does not fix the order in which these
    // arguments are evaluated, so with several bad ones the caller cannot rely on which is
    // reported.
    return number_or_null(project_growth(
        args.required<double>("principal"), args.required<double>("ratePercent"),
        args.required<double>("years"), args.value_or<std::string>("mode", "compound"),
        frequency_arg(args), args.value_or("contributionPerPeriod", 0.0)));
  });
  set.add("daily_interest", Access::read, [](const Invocation& call) -> Answer {
    return number_or_null(daily_interest(call.args.required<double>("balance"),
                                         call.args.required<double>("ratePercent")));
  });
  set.add("hourly_interest", Access::read, [](const Invocation& call) -> Answer {
    return number_or_null(hourly_interest(call.args.required<double>("balance"),
                                          call.args.required<double>("ratePercent")));
  });
  set.add("effective_annual_rate", Access::read, [](const Invocation& call) -> Answer {
    return number_or_null(effective_annual_rate(call.args.required<double>("nominalPercent"),
                                                frequency_arg(call.args)));
  });
}

void add_loan_commands(CommandSet& set) {
  set.add("loan_payment", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    // A loan over 0 months has no finite payment and answers null instead of failing.
    return number_or_null(loan_payment(args.required<double>("principal"),
                                       args.required<double>("annualRatePercent"),
                                       args.required<double>("months")));
  });
  set.add("payoff_schedule", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    // A payment that does not cover the interest is a normal answer with paymentTooLow set, not an
    // error. For example, 10000 at 18 percent costs 150 a month, so a payment of 150 never lowers
    // the balance.
    return to_json(payoff_schedule(args.required<double>("balance"),
                                   args.required<double>("annualRatePercent"),
                                   args.required<double>("monthlyPayment")));
  });
  set.add("contract_vs_cash", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    return to_json(contract_vs_cash(
        args.required<double>("cashPrice"), args.required<double>("deposit"),
        args.required<double>("annualRatePercent"), args.required<double>("months")));
  });
}

void add_debt_commands(CommandSet& set) {
  set.add("debt_payoff_plan", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    // The list is kept until the answer is built: the simulation sees ids as text, and to_json
    // needs the original ids to write the order.
    DebtList debts = read_debts(args, "debts");
    // Two debts whose ids have the same text make this throw std::invalid_argument, so no plan is
    // answered for them.
    PayoffPlan plan = debt_payoff_plan(debts.entries, args.value_or("extraPayment", 0.0),
                                       args.required<std::string>("strategy"));
    return to_json(plan, debts);
  });
  set.add("debt_payoff_plan_with_events", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    DebtList debts = read_debts(args, "debts");
    // Events are read loosely and an unusable one changes nothing, whereas a debt with a missing
    // or non-numeric amount is refused as a whole call.
    PayoffPlan plan = debt_payoff_plan_with_events(
        debts.entries, args.value_or("extraPayment", 0.0), args.required<std::string>("strategy"),
        read_events(args, "events"));
    return to_json(plan, debts);
  });
}

}  // namespace

// Builds a new set per call. A command group added to this file has to be called here, or its
// commands cannot be found.
CommandSet finance_commands() {
  CommandSet set("finance");
  add_tax_commands(set);
  add_tfsa_commands(set);
  add_interest_commands(set);
  add_loan_commands(set);
  add_debt_commands(set);
  return set;
}

}  // namespace quor
