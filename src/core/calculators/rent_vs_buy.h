#pragma once

#include <optional>
#include <string>

namespace quor::tools {

struct RentVsBuyForm {
  std::string price, deposit, mort_rate, mort_term;  // term in years
  std::string rent, rent_increase, growth, years;    // percents a year; analysis years
};

struct RentVsBuyAnalysis {
  double mortgage_payment = 0;
  double property_value = 0;
  double buy_net_worth = 0;   // equity at the end of the period
  double buy_total_cost = 0;  // deposit and payments
  double rent_total_cost = 0;
  double buy_advantage = 0;
  double analysis_years = 0;  // the period, never past the bond term
  double monthly_rent = 0;    // today's, as typed
  double rent_increase = 0;   // percent a year, as read
  double final_rent = 0;      // monthly, after the last yearly increase
  double deposit_percent = 0;
};

// nullopt when the price, term, rent or period is blank or 0, the rate is below 0, the deposit
// is above the price, or the term or the period is over 100 years.
std::optional<RentVsBuyAnalysis> rent_vs_buy_analysis(const RentVsBuyForm& form);

}  // namespace quor::tools
