// The JSON face of the calculators: fields in as typed, figures out under the pages' names.
#include "core/calculators/calculator_commands.h"

#include "core/calculators/loan_calculators.h"
#include "core/calculators/rent_vs_buy.h"
#include "core/calculators/retirement.h"
#include "core/calculators/vat.h"
#include "core/finance/finance_json.h"

namespace quor::tools {
namespace {

using finance::number_or_null;

// A key without a value reads as "", the same as a field left blank, so the calculators alone
// decide what a blank means. A missing "deposit" counts as 0, for instance, while a missing
// "annualRate" leaves the instalment form without a result.
std::string text(const Args& args, std::string_view key) {
  return args.value_or<std::string>(key, "");
}

// Keeps the key in the answer with null for a figure that was not computed, which a 0 would hide.
Json optional_number(const std::optional<double>& value) {
  return value ? number_or_null(*value) : Json(nullptr);
}

Json to_json(const VatBreakdown& b) {
  return {{"excl", b.excl}, {"vat", b.vat}, {"incl", b.incl}, {"rate", b.rate}};
}

// The rate and term go into the same object as the contract's figures, so the page reads one flat
// object.
Json to_json(const InstallmentBreakdown& b) {
  Json out = finance::to_json(b.contract);
  out["annualRate"] = b.annual_rate;
  out["termMonths"] = b.term_months;
  return out;
}

// Without an extra payment the three "WithExtra" figures are null, but the saved months, years and
// interest are plain zeros. Null, not 0, is what tells the two cases apart.
Json to_json(const MortgageBreakdown& b) {
  return {{"payment", b.payment},
          {"bondAmount", b.bond_amount},
          {"depositPercent", b.deposit_percent},
          {"totalWithoutExtra", b.total_without_extra},
          {"interestWithoutExtra", b.interest_without_extra},
          {"paymentWithExtra", optional_number(b.payment_with_extra)},
          {"totalWithExtra", optional_number(b.total_with_extra)},
          {"interestWithExtra", optional_number(b.interest_with_extra)},
          {"monthsSaved", b.months_saved},
          {"interestSaved", b.interest_saved},
          {"yearsSaved", b.years_saved},
          {"remMonths", b.rem_months},
          {"rate", b.rate},
          {"termYears", b.term_years}};
}

// "analysisYears" is the period actually computed: 30 years asked for on a 20-year bond gives 20
// here.
Json to_json(const RentVsBuyAnalysis& a) {
  return {{"mortgagePayment", a.mortgage_payment}, {"propertyValue", a.property_value},
          {"buyNetWorth", a.buy_net_worth},        {"buyTotalCost", a.buy_total_cost},
          {"rentTotalCost", a.rent_total_cost},    {"buyAdvantage", a.buy_advantage},
          {"analysisYears", a.analysis_years},     {"monthlyRent", a.monthly_rent},
          {"rentIncrease", a.rent_increase},       {"finalRent", a.final_rent},
          {"depositPercent", a.deposit_percent}};
}

Json to_json(const RetirementProjection& p) {
  return {{"totalSaved", p.total_saved},
          {"totalContributed", p.total_contributed},
          {"totalGrowth", p.total_growth},
          {"monthlyIncome", p.monthly_income},
          {"years", p.years},
          {"realRatePct", p.real_rate_pct}};
}

// "termMonths" is in months whichever unit was typed: 5 years goes out as 60.
Json to_json(const LoanBreakdown& b) {
  return {{"monthlyPayment", b.monthly_payment},
          {"totalPaid", b.total_paid},
          {"totalInterest", b.total_interest},
          {"interestRatio", b.interest_ratio},
          {"termMonths", b.term_months}};
}

// Turns a form without a result into JSON null, so handlers need no check of their own. The
// overload of to_json is picked by the result type; one for a new calculator has to be declared
// above this template to be found like the others.
template <class Result>
Json answer(const std::optional<Result>& result) {
  return result ? Json(to_json(*result)) : Json(nullptr);
}

}  // namespace

// Each handler works from the call's arguments alone. The braces fill the form structs by position
// and the fields are strings, so two keys in the wrong order would still compile and give wrong
// figures; keep them in the order the struct declares.
void add_calculator_commands(CommandSet& set) {
  set.add("installment", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(installment_breakdown(
        {text(a, "cashPrice"), text(a, "deposit"), text(a, "annualRate"), text(a, "termMonths")}));
  });
  set.add("vat", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(vat_breakdown({text(a, "mode"), text(a, "amount"), text(a, "rate")}));
  });
  set.add("mortgage", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(mortgage_breakdown({text(a, "price"), text(a, "deposit"), text(a, "rate"),
                                      text(a, "term"), text(a, "extra")}));
  });
  // Blank growth, rent increase, deposit and bond rate count as 0, while a blank price, term, rent
  // or period gives null.
  set.add("rent_vs_buy", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(rent_vs_buy_analysis(
        {text(a, "price"), text(a, "deposit"), text(a, "mortRate"), text(a, "mortTerm"),
         text(a, "rent"), text(a, "rentIncrease"), text(a, "growth"), text(a, "years")}));
  });
  set.add("retirement", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(retirement_projection({text(a, "currentAge"), text(a, "retireAge"),
                                         text(a, "savings"), text(a, "contribution"),
                                         text(a, "returnRate"), text(a, "inflation")}));
  });
  // A "termType" other than "months", a missing one included, makes the term count in years.
  set.add("loan", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(
        loan_breakdown({text(a, "amount"), text(a, "rate"), text(a, "term"), text(a, "termType")}));
  });
}

}  // namespace quor::tools
