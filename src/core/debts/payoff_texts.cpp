/*
 * Words a number of months by splitting it into whole years and a remainder, or as a decimal
 * number of years for a target.
 */
#include "core/debts/payoff_texts.h"

#include "core/platform/js_number.h"

namespace quor {

std::string format_payoff_duration(int months) {
  const int years = months / 12, rest = months % 12;
  if (years == 0) return std::to_string(rest) + (rest == 1 ? " month" : " months");
  if (rest == 0) return std::to_string(years) + (years == 1 ? " year" : " years");
  return std::to_string(years) + "y " + std::to_string(rest) + "m";
}

std::string format_month_label(int months) {
  if (months == 0) return "Now";
  const int years = months / 12, rest = months % 12;
  if (years == 0) return std::to_string(rest) + "mo";
  if (rest == 0) return std::to_string(years) + "y";
  return std::to_string(years) + "y " + std::to_string(rest) + "mo";
}

std::string target_payoff_label(int months) {
  if (months <= 12) return std::to_string(months) + "mo";
  // Dividing by 12.0 keeps the fraction: 18 months are 1.5 years, where integer division would
  // give 1.
  return js_number_text(months / 12.0) + "yr";
}

}  // namespace quor
