#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quor::finance {

// Rates are annual percentages (12 means 12 %); results keep full precision.

enum class Compounding { daily, monthly, annually };

// "daily", "monthly" or "annually"; throws std::invalid_argument for any other text.
Compounding parse_compounding(std::string_view text);

int periods_per_year(Compounding frequency);

struct ProjectionPeriod {
  std::string_view label;
  double years;
};

inline constexpr std::array<ProjectionPeriod, 6> PROJECTION_PERIODS = {{
    {"1 month", 1.0 / 12},
    {"3 months", 3.0 / 12},
    {"6 months", 6.0 / 12},
    {"1 year", 1},
    {"5 years", 5},
    {"10 years", 10},
}};

// The balance after `years`; `mode` "simple" gives simple interest, any other text compound
// interest. The contribution is paid at the end of every compounding period.
double project_growth(double principal, double rate_percent, double years, std::string_view mode,
                      Compounding frequency, double contribution_per_period = 0);

double daily_interest(double balance, double rate_percent);
double hourly_interest(double balance, double rate_percent);
double effective_annual_rate(double nominal_percent, Compounding frequency);

// The monthly instalment of an amortised loan.
double loan_payment(double principal, double annual_rate_percent, double months);

// The first three figures are absent when the payment does not beat the first month's interest.
struct PayoffScheduleResult {
  std::optional<int> months_to_payoff;
  std::optional<double> total_interest_paid;
  std::optional<double> total_paid;
  bool payment_too_low = false;
};

// Paying `monthly_payment` every month; stops after 1200 months with the figures reached.
PayoffScheduleResult payoff_schedule(double balance, double annual_rate_percent,
                                     double monthly_payment);

struct ContractVsCashResult {
  double monthly_payment = 0;
  double total_paid = 0;
  double total_interest = 0;
  double contract_price = 0;
  double difference_vs_cash = 0;
};

ContractVsCashResult contract_vs_cash(double cash_price, double deposit, double annual_rate_percent,
                                      double months);

}  // namespace quor::finance
