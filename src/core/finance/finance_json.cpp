/*
 * Translates between the JSON of the finance commands and the plain types of the calculators. The
 * readers check the shape of arguments and throw an error naming the argument and, within a list,
 * the item; the writers build the answers and turn numbers that are not finite into null. Debts
 * are read strictly and what-if events loosely, because an incomplete event is allowed to have no
 * effect. A debt id travels as text through the simulation, and DebtList keeps the original beside
 * it so that the answer can return the id in the type it came in.
 */
#include "core/finance/finance_json.h"

#include "core/money/money_text.h"

#include <cmath>
#include <cstdio>

namespace quor::finance {
namespace {

// J is either Json or ordered_json, so both kinds of output share one rule for NaN and infinity.
template <class J>
J finite_or_null(double value) {
  return std::isfinite(value) ? J(value) : J(nullptr);
}

// Null stands for two cases here: no value at all, and a value that is not finite.
Json optional_number(const std::optional<double>& value) {
  return value ? number_or_null(*value) : Json(nullptr);
}

// A template so that the nested slices can be ordered_json inside the ordered tax estimate. There
// the order of the assignments is the order of the output.
template <class J>
J slices_json(const std::vector<TaxSlice>& slices) {
  J out = J::array();
  for (const auto& slice : slices) {
    J item = J::object();
    item["bracketRate"] = finite_or_null<J>(slice.bracket_rate);
    item["incomeInSlice"] = finite_or_null<J>(slice.income_in_slice);
    item["taxOnSlice"] = finite_or_null<J>(slice.tax_on_slice);
    out.push_back(std::move(item));
  }
  return out;
}

// Returns its own copy of the array. Callers keep it in a local, because the item references they
// take point into it.
Json array_arg(const Args& args, std::string_view key) {
  Json value = args.required<Json>(key);
  if (!value.is_array())
    throw args.invalid(key, std::string("expected an array, found ") + value.type_name());
  return value;
}

// Hands back the reference it was given, so the result lives as long as the caller's array. Items
// are counted from 0 in error texts.
const Json& object_item(const Args& args, std::string_view key, const Json& item, size_t index) {
  if (!item.is_object())
    throw args.invalid(key, "item " + std::to_string(index) + " must be an object");
  return item;
}

// Strict on purpose of the type: a missing field, a null and a number written as text are refused
// alike. Event fields use loose_number instead.
double item_number(const Args& args, std::string_view key, const Json& item, size_t index,
                   const char* field) {
  auto it = item.find(field);
  if (it == item.end() || !it->is_number())
    throw args.invalid(key, "item " + std::to_string(index) + ": `" + field + "` must be a number");
  return it->get<double>();
}

// The text a page's object would use as the key for this id.
std::optional<std::string> id_text(const Json& id) {
  if (id.is_string()) return id.get<std::string>();
  if (id.is_number_integer()) return id.dump();
  if (id.is_number_float()) {
    double number = id.get<double>();
    // A whole float must give the same key as the integer: 3.0 becomes "3", where dump would write
    // "3.0". Below 1e15 a double holds whole numbers exactly, and the digits and sign fit the
    // buffer easily.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15) {
      char text[32];
      std::snprintf(text, sizeof text, "%.0f", number);
      return std::string(text);
    }
    // Fractions and very large values keep the JSON spelling, for example "1.5".
    return id.dump();
  }
  // Null, booleans, arrays and objects are no ids. read_debts refuses them, while read_event
  // leaves the field empty.
  return std::nullopt;
}

// The debt planner keeps the text of its number fields as typed, read as typed amounts
// (core/money/money_text.h), so "3" counts as 3 and "1 500,50" as 1500.5; an empty or
// unreadable text is no number at all.
std::optional<double> loose_number(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  return parse_money_text(value.get_ref<const std::string&>());
}

// A missing field and one that `read` cannot use both end as an empty optional, so the caller
// decides whether that is an error. `read` has to return std::optional<T> itself.
template <class T, class Read>
std::optional<T> field(const Json& item, const char* name, Read read) {
  auto it = item.find(name);
  return it == item.end() ? std::nullopt : read(*it);
}

}  // namespace

Json number_or_null(double value) {
  return finite_or_null<Json>(value);
}

Json to_json(const TaxYearRules& rules) {
  Json brackets = Json::array();
  for (const auto& b : rules.brackets)
    brackets.push_back({{"lowerEdge", b.lower_edge},
                        {"upTo", b.up_to ? Json(*b.up_to) : Json(nullptr)},
                        {"rate", b.rate},
                        {"base", b.base}});
  // The library makes a braced list an object when its elements are pairs that start with a text.
  // An entry that is not such a pair would turn the whole list into an array.
  return {{"key", rules.key},
          {"startDate", rules.start_date},
          {"endDate", rules.end_date},
          {"brackets", brackets},
          {"rebates",
           {{"primary", rules.rebates.primary},
            {"secondary", rules.rebates.secondary},
            {"tertiary", rules.rebates.tertiary}}},
          {"medicalCredit",
           {{"firstTwoMembers", rules.medical_credit.first_two_members},
            {"additionalDependant", rules.medical_credit.additional_dependant}}},
          {"uif", {{"rate", rules.uif.rate}, {"monthlyCeiling", rules.uif.monthly_ceiling}}},
          {"retirementDeduction",
           {{"percentOfIncome", rules.retirement_deduction.percent_of_income},
            {"annualCap", rules.retirement_deduction.annual_cap}}}};
}

Json to_json(const IncomeTaxResult& result) {
  return {{"grossTax", number_or_null(result.gross_tax)},
          {"marginalRate", number_or_null(result.marginal_rate)},
          {"slices", slices_json<Json>(result.slices)}};
}

nlohmann::ordered_json to_json(const TaxReturnEstimate& e) {
  using Ordered = nlohmann::ordered_json;
  auto n = [](double value) { return finite_or_null<Ordered>(value); };
  // Filled one field at a time because insertion order is output order here, and a test pins it. A
  // new field changes the stored record, so its place matters.
  Ordered out = Ordered::object();
  out["taxYear"] = e.tax_year;
  out["grossAnnualZAR"] = n(e.gross_annual_zar);
  out["grossMonthlyZAR"] = n(e.gross_monthly_zar);
  out["retirementDeduction"] = n(e.retirement_deduction);
  out["taxableIncome"] = n(e.taxable_income);
  out["grossTax"] = n(e.gross_tax);
  out["marginalRate"] = n(e.marginal_rate);
  out["bracketBreakdown"] = slices_json<Ordered>(e.bracket_breakdown);
  out["rebate"] = n(e.rebate);
  out["taxAfterRebates"] = n(e.tax_after_rebates);
  out["medicalCredit"] = n(e.medical_credit);
  out["finalTaxPayableAnnual"] = n(e.final_tax_payable_annual);
  out["finalTaxPayableMonthly"] = n(e.final_tax_payable_monthly);
  out["uifMonthly"] = n(e.uif_monthly);
  out["uifAnnual"] = n(e.uif_annual);
  out["netAnnual"] = n(e.net_annual);
  out["netMonthly"] = n(e.net_monthly);
  out["effectiveRate"] = n(e.effective_rate);
  return out;
}

Json to_json(const TfsaSummary& s) {
  return {{"contributedThisYear", number_or_null(s.contributed_this_year)},
          {"contributedLifetime", number_or_null(s.contributed_lifetime)},
          {"annualRemaining", optional_number(s.annual_remaining)},
          {"lifetimeRemaining", optional_number(s.lifetime_remaining)},
          {"annualLimit", optional_number(s.annual_limit)},
          {"lifetimeLimit", optional_number(s.lifetime_limit)},
          {"isOverAnnual", s.is_over_annual},
          {"isOverLifetime", s.is_over_lifetime}};
}

Json to_json(const PayoffScheduleResult& r) {
  // A schedule that does not end has no month count and gets null, with paymentTooLow giving the
  // reason.
  return {{"monthsToPayoff", r.months_to_payoff ? Json(*r.months_to_payoff) : Json(nullptr)},
          {"totalInterestPaid", optional_number(r.total_interest_paid)},
          {"totalPaid", optional_number(r.total_paid)},
          {"paymentTooLow", r.payment_too_low}};
}

Json to_json(const ContractVsCashResult& r) {
  return {{"monthlyPayment", number_or_null(r.monthly_payment)},
          {"totalPaid", number_or_null(r.total_paid)},
          {"totalInterest", number_or_null(r.total_interest)},
          {"contractPrice", number_or_null(r.contract_price)},
          {"differenceVsCash", number_or_null(r.difference_vs_cash)}};
}

Json projection_periods_json() {
  Json out = Json::array();
  for (const auto& period : PROJECTION_PERIODS)
    out.push_back({{"label", std::string(period.label)}, {"years", period.years}});
  return out;
}

TaxReturnInput read_tax_return_input(const Args& args) {
  TaxReturnInput in;
  // Left empty when not given; the year is then chosen from today's date during the calculation.
  in.tax_year = args.optional<std::string>("taxYear");
  in.income_frequency = args.required<std::string>("incomeFrequency");
  in.income_amount = args.required<double>("incomeAmount");
  // The default of 1 leaves the income as it is. A rate of 18 turns 2000 into 36000.
  in.fx_rate_to_zar = args.value_or("fxRateToZAR", 1.0);
  in.annual_retirement_contribution = args.value_or("annualRetirementContribution", 0.0);
  in.age = args.required<double>("age");
  in.medical_members = args.value_or("medicalMembers", 0.0);
  return in;
}

std::vector<TfsaContribution> read_contributions(const Args& args, std::string_view key) {
  std::vector<TfsaContribution> out;
  Json items = array_arg(args, key);
  for (size_t i = 0; i < items.size(); ++i) {
    const Json& item = object_item(args, key, items[i], i);
    auto date = item.find("date");
    // Only the type is checked here, and before the amount, so an item with both fields bad is
    // reported for its date.
    if (date == item.end() || !date->is_string())
      throw args.invalid(key, "item " + std::to_string(i) + ": `date` must be a text");
    out.push_back({item_number(args, key, item, i, "amount"), date->get<std::string>()});
  }
  return out;
}

DebtList read_debts(const Args& args, std::string_view key) {
  DebtList out;
  Json items = array_arg(args, key);
  for (size_t i = 0; i < items.size(); ++i) {
    const Json& item = object_item(args, key, items[i], i);
    auto id = field<std::string>(item, "id", id_text);
    // An id of 0 or an empty text is accepted; what fails is a missing id or one of another type.
    if (!id)
      throw args.invalid(key, "item " + std::to_string(i) + ": `id` must be a number or a text");
    // The values follow the member order of DebtEntry: id, balance, rate, min_payment. A braced
    // list is evaluated from left to right, so the first bad field is the one reported.
    out.entries.push_back({*id, item_number(args, key, item, i, "balance"),
                           item_number(args, key, item, i, "rate"),
                           item_number(args, key, item, i, "minPayment")});
    // emplace keeps the first entry when ids share a text, as 1 and "1" do. Such a list does not
    // get as far as an answer, since the simulation refuses duplicate ids.
    out.original_ids.emplace(*id, item.at("id"));
  }
  return out;
}

// Does not refuse a field: what is missing or unreadable stays empty, and the simulation skips an
// event that lacks what its type needs. A month of "3" gives 3, a month of "" gives none.
PayoffEvent read_event(const Json& item) {
  PayoffEvent event;
  auto type = item.find("type");
  event.type = type != item.end() && type->is_string() ? type->get<std::string>() : "";
  event.month = field<double>(item, "month", loose_number);
  event.debt_id = field<std::string>(item, "debtId", id_text);
  event.new_rate = field<double>(item, "newRate", loose_number);
  event.new_extra_payment = field<double>(item, "newExtraPayment", loose_number);
  event.lump_debt_id = field<std::string>(item, "lumpDebtId", id_text);
  event.lump_amount = field<double>(item, "lumpAmount", loose_number);
  return event;
}

std::vector<PayoffEvent> read_events(const Args& args, std::string_view key) {
  std::vector<PayoffEvent> out;
  Json items = array_arg(args, key);
  for (size_t i = 0; i < items.size(); ++i)
    out.push_back(read_event(object_item(args, key, items[i], i)));
  return out;
}

// `debts` must be the list the plan was computed from, because each id in the order is looked up
// in it.
Json to_json(const PayoffPlan& plan, const DebtList& debts) {
  // Started as an array, and the maps below as objects, so that a plan without debts answers []
  // and {} where a default Json would be null.
  Json order = Json::array();
  // at throws for an unknown id instead of adding an empty one.
  for (const auto& id : plan.order) order.push_back(debts.original_ids.at(id));
  Json timeline = Json::array();
  for (const auto& point : plan.timeline) {
    Json balances = Json::object();
    // Object keys have to be text, so the simulation's ids are used here and not the original
    // ones. A client with numeric ids looks up balances["2"] for id 2.
    for (const auto& [id, balance] : point.balances) balances[id] = number_or_null(balance);
    timeline.push_back({{"month", point.month},
                        {"balances", balances},
                        {"total", number_or_null(point.total)},
                        {"totalInterest", number_or_null(point.total_interest)}});
  }
  Json paid_off = Json::object();
  for (const auto& [id, month] : plan.paid_off_month) paid_off[id] = month;
  return {{"order", order},
          {"timeline", timeline},
          {"paidOffMonth", paid_off},
          {"totalMonths", plan.total_months},
          {"totalInterest", number_or_null(plan.total_interest)},
          {"totalPaid", number_or_null(plan.total_paid)}};
}

}  // namespace quor::finance
