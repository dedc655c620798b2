/*
 * Plays a purchase and a tenancy side by side, year by year, over the analysis period. The buyer's
 * side pays the bond down monthly and adds up the cost; the renter's side adds up rent that rises
 * once a year. The two are then joined into one figure, the advantage of buying.
 */
#include "core/calculators/rent_vs_buy.h"

#include "core/calculators/typed_fields.h"
#include "core/finance/interest.h"

#include <algorithm>
#include <cmath>

namespace quor::tools {
namespace {

bool finite(const RentVsBuyAnalysis& a) {
  return all_finite(a.mortgage_payment, a.property_value, a.buy_net_worth, a.buy_total_cost,
                    a.rent_total_cost, a.buy_advantage, a.analysis_years, a.monthly_rent,
                    a.final_rent, a.deposit_percent);
}

}  // namespace

std::optional<RentVsBuyAnalysis> rent_vs_buy_analysis(const RentVsBuyForm& form) {
  auto numbers = numbers_or_zero(form.price, form.deposit, form.mort_rate, form.mort_term,
                                 form.rent, form.rent_increase, form.growth, form.years);
  if (!numbers) return std::nullopt;
  auto [price, deposit, rate, term, monthly_rent, increase, growth, years] = *numbers;
  // Blank fields read as 0, so this also refuses a form without its main fields; the deposit
  // percentage later divides by the price.
  if (price == 0 || term == 0 || monthly_rent == 0 || years == 0 || rate < 0) return std::nullopt;
  if (term > kMaxTermYears || years > kMaxTermYears) return std::nullopt;
  double loan = price - deposit;
  // A deposit above the price would make a negative bond, paid back as if it were owed, and
  // count the excess as equity. A deposit of the whole price is a purchase without a bond.
  if (loan < 0) return std::nullopt;
  double monthly_rate = rate / 100 / 12;
  double growth_factor = 1 + growth / 100;
  RentVsBuyAnalysis out;
  out.mortgage_payment = finance::loan_payment(loan, rate, term * 12);
  out.analysis_years = std::min(years, term);
  double balance = loan;
  double rent = monthly_rent;
  out.buy_net_worth = deposit;
  out.buy_total_cost = deposit;
  for (int year = 1; year <= out.analysis_years; ++year) {
    // Payments stop once the bond is gone, so a purchase without one costs only its deposit.
    for (int month = 0; month < 12 && balance > 0; ++month) {
      double interest = balance * monthly_rate;
      balance -= std::min(out.mortgage_payment - interest, balance);
      out.buy_total_cost += out.mortgage_payment;
    }
    // Replaced each year, so the last year's value stands, while the costs accumulate.
    out.buy_net_worth = price * std::pow(growth_factor, year) - balance;
    out.rent_total_cost += rent * 12;
    // Raised after the year is counted: at 9500 and 8%, year one costs 114000 and year two uses
    // 10260.
    rent *= 1 + increase / 100;
  }
  out.property_value = price * std::pow(growth_factor, out.analysis_years);
  // What the buyer owns less what it cost, plus the rent not paid: 2035108 - 1860538 + 1651468
  // gives about 1826038.
  out.buy_advantage = out.buy_net_worth - out.buy_total_cost + out.rent_total_cost;
  out.monthly_rent = monthly_rent;
  out.rent_increase = increase;
  out.final_rent = rent;
  out.deposit_percent = deposit / price * 100;
  if (!finite(out)) return std::nullopt;
  return out;
}

}  // namespace quor::tools
