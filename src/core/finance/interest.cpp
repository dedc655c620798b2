/*
 * Pure arithmetic on loans and savings. Callers pass rates as annual percentages, and each
 * function turns them into a fraction per period before using them. The growth functions take
 * their number of periods from periods_per_year, while the loan functions work in months at a
 * twelfth of the annual rate. loan_payment and contract_vs_cash share one closed instalment
 * formula; payoff_schedule instead walks month by month, because it starts from the payment and
 * looks for the term. Nothing is kept between calls.
 */
#include "core/finance/interest.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quor::finance {
namespace {

constexpr int kPayoffMonthCap = 1200;

// Here monthly_rate is a fraction, so 12 % a year arrives as 0.01. The result is the level payment
// that brings the principal to zero after `months` payments.
double amortised_instalment(double principal, double monthly_rate, double months) {
  // At a zero rate the formula below would divide 0 by 0.
  if (monthly_rate == 0) return principal / months;
  return principal * monthly_rate / (1 - std::pow(1 + monthly_rate, -months));
}

}  // namespace

Compounding parse_compounding(std::string_view text) {
  if (text == "daily") return Compounding::daily;
  if (text == "monthly") return Compounding::monthly;
  if (text == "annually") return Compounding::annually;
  throw std::invalid_argument(
      "The compounding frequency must be daily, monthly or annually, not \"" + std::string(text) +
      "\"");
}

int periods_per_year(Compounding frequency) {
  switch (frequency) {
    case Compounding::daily:
      return 365;
    case Compounding::monthly:
      return 12;
    case Compounding::annually:
      return 1;
  }
  return 1;
}

double project_growth(double principal, double rate_percent, double years, std::string_view mode,
                      Compounding frequency, double contribution_per_period) {
  double rate = rate_percent / 100;
  double periods_a_year = periods_per_year(frequency);
  if (mode == "simple")
    return principal + principal * rate * years + contribution_per_period * periods_a_year * years;
  // Years may be fractional, and so may the periods: 1/12 of a year compounded daily gives about
  // 30.42 periods, which std::pow accepts.
  double periods = periods_a_year * years;
  double per_period = rate / periods_a_year;
  double growth = std::pow(1 + per_period, periods);
  // The sum of a geometric series: 100 a month at 1 % for 3 months gives 100 * (1.030301 - 1) /
  // 0.01 = 303.01. A zero rate needs the plain sum, as the series would divide by zero.
  double contributions = per_period == 0 ? contribution_per_period * periods
                                         : contribution_per_period * (growth - 1) / per_period;
  return principal * growth + contributions;
}

double daily_interest(double balance, double rate_percent) {
  return balance * rate_percent / 100 / 365;
}

double hourly_interest(double balance, double rate_percent) {
  return daily_interest(balance, rate_percent) / 24;
}

double effective_annual_rate(double nominal_percent, Compounding frequency) {
  double periods = periods_per_year(frequency);
  return (std::pow(1 + nominal_percent / 100 / periods, periods) - 1) * 100;
}

double loan_payment(double principal, double annual_rate_percent, double months) {
  return amortised_instalment(principal, annual_rate_percent / 100 / 12, months);
}

PayoffScheduleResult payoff_schedule(double balance, double annual_rate_percent,
                                     double monthly_payment) {
  double monthly_rate = annual_rate_percent / 100 / 12;
  // An equal payment is refused too, since the balance would stand still: 10000 at 18 % accrues
  // 150 a month, so 150 is too low. The negated comparison also catches NaN.
  if (!(monthly_payment > balance * monthly_rate)) return {{}, {}, {}, true};
  double remaining = balance;
  double interest_paid = 0;
  int months = 0;
  while (remaining > 0 && months < kPayoffMonthCap) {
    double interest = remaining * monthly_rate;
    interest_paid += interest;
    // Interest is added before the payment is taken. The final month may leave `remaining` below
    // zero, which ends the loop.
    remaining = remaining + interest - monthly_payment;
    ++months;
  }
  // The last payment counts only as far as it was needed.
  return {months, interest_paid, balance + interest_paid, false};
}

ContractVsCashResult contract_vs_cash(double cash_price, double deposit, double annual_rate_percent,
                                      double months) {
  // A deposit above the price leaves nothing to finance instead of a negative loan.
  double financed = std::max(cash_price - deposit, 0.0);
  ContractVsCashResult out;
  out.monthly_payment = amortised_instalment(financed, annual_rate_percent / 100 / 12, months);
  out.total_paid = out.monthly_payment * months + deposit;
  out.contract_price = out.total_paid;
  out.total_interest = out.total_paid - cash_price;
  out.difference_vs_cash = out.contract_price - cash_price;
  return out;
}

}  // namespace quor::finance
