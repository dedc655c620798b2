#include "core/store/value_checks.h"

#include "core/money/money_text.h"
#include "core/platform/civil_date.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace quor {

double require_finite(double value, std::string_view what) {
  if (!std::isfinite(value))
    throw std::invalid_argument(std::string(what) + " must be a finite number");
  return value;
}

std::optional<double> require_finite(std::optional<double> value, std::string_view what) {
  if (value) require_finite(*value, what);
  return value;
}

double require_amount(double value, std::string_view what) {
  if (std::fabs(require_finite(value, what)) > kLargestAmount)
    throw std::invalid_argument(std::string(kAmountTooLarge));
  return value;
}

std::optional<double> require_amount(std::optional<double> value, std::string_view what) {
  if (value) require_amount(*value, what);
  return value;
}

void require_date(std::string_view text, std::string_view what) {
  require_civil_date(text, what);
}

void require_optional_date(const std::optional<std::string>& text, std::string_view what) {
  if (text) require_date(*text, what);
}

}  // namespace quor
