/*
 * Turns the form as typed into a tax return input, has the finance code compute the return, and
 * gives back both as JSON. The frequency and income are checked before a rate is asked for, so a
 * form refused for either costs no lookup. Two helpers serve the form itself, restating an income
 * and listing the tax years. No state is kept between calls; the day and the source of rates are
 * passed in.
 */
#include "core/tax/tax_estimator.h"
#include "core/money/money_text.h"

#include "core/finance/finance_json.h"
#include "core/finance/salary_tax.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quor::tools {
namespace {

constexpr double kDefaultAge = 30;

// The typed number, or `fallback` when the field is blank, unreadable or 0.
double number_or(const std::string& text, double fallback) {
  std::optional<double> number = parse_number(text);
  return number && *number != 0 ? *number : fallback;
}

double rate_to_rand(const std::string& currency, const finance::RateLookup& fetch_rate) {
  // Rand needs no lookup, so a rand estimate works without a network.
  if (currency == "ZAR") return 1;
  try {
    return fetch_rate(currency, "ZAR");
  } catch (const std::exception& failure) {
    std::string message = failure.what();
    // The failure is thrown again as std::runtime_error: its text survives, but its own type does
    // not.
    throw std::runtime_error(message.empty() ? std::string(kRateUnavailable) : message);
  }
}

// Field names and order as the saved history has always kept them.
Json input_json(const finance::TaxReturnInput& input, const std::string& currency) {
  // The income stays in its own currency with the rate beside it: 3000 dollars at 18.5 is recorded
  // as 3000 and 18.5. The tax year is dereferenced, so it must be set before this is called.
  return {{"incomeAmount", input.income_amount},
          {"incomeFrequency", input.income_frequency},
          {"incomeCurrency", currency},
          {"fxRateToZAR", input.fx_rate_to_zar},
          {"age", input.age},
          {"medicalMembers", input.medical_members},
          {"annualRetirementContribution", input.annual_retirement_contribution},
          {"taxYear", *input.tax_year}};
}

std::string shortest_text(double value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

TaxEstimate estimate_tax(const TaxForm& form, const finance::RateLookup& fetch_rate,
                         const CivilDate& today) {
  if (form.frequency != "monthly" && form.frequency != "annual")
    throw std::invalid_argument("The frequency must be monthly or annual");
  // A blank, unreadable or zero income gives no value and is refused below; one over the money
  // limit throws from the parser itself.
  std::optional<double> income = parse_positive_amount(form.income);
  if (!income) throw std::invalid_argument(std::string(kIncomeRequired));
  finance::TaxReturnInput input;
  input.income_amount = *income;
  input.income_frequency = form.frequency;
  input.fx_rate_to_zar = rate_to_rand(form.currency, fetch_rate);
  input.age = number_or(form.age, kDefaultAge);
  // Without a medical aid the count is 0, whatever the members field still holds.
  input.medical_members = form.medical ? number_or(form.members, 1) : 0;
  input.annual_retirement_contribution = number_or(form.retirement, 0);
  input.tax_year = form.tax_year.empty() ? finance::current_tax_year_key(today) : form.tax_year;
  return {input_json(input, form.currency),
          finance::to_json(finance::compute_tax_return(input, today))};
}

std::string income_for_frequency(const std::string& income, std::string_view frequency) {
  std::optional<double> number = parse_number(income);
  if (!number) return income;
  double restated = frequency == "monthly" ? *number / 12 : *number * 12;
  // Rounds to cents: 1000 a year is 83.333... a month, which becomes 8333 cents and then 83.33.
  double rounded = std::round(restated * 100) / 100;
  // A huge income can overflow to infinity on the way; the typed text is then kept.
  return std::isfinite(rounded) ? shortest_text(rounded) : income;
}

TaxYearChoices tax_year_choices(const CivilDate& today) {
  TaxYearChoices choices;
  choices.current = finance::current_tax_year_key(today);
  // The lookup also answers for a year it has no rules for, with a known year's rules, so the key
  // is read from what it returned. For March 2027, current is "2027/2028" and selected
  // "2026/2027".
  choices.selected = finance::get_tax_year(choices.current).key;
  for (const std::string& key : finance::list_tax_year_keys()) {
    const finance::TaxYearRules& rules = finance::get_tax_year(key);
    const auto& limits = rules.retirement_deduction;
    // The rules hold the limit as a fraction, so 0.275 is shown as 27.5.
    choices.years.push_back(
        {key, limits.percent_of_income * 100, limits.annual_cap, rules.rebates.primary});
  }
  return choices;
}

}  // namespace quor::tools
