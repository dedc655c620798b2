/*
 * Checks single values and throws std::invalid_argument for a bad number or text; the number and
 * text checks hand a good value back unchanged, so a call can wrap an expression. The overloads
 * for optional values let an empty one pass and send a present one to the plain check. Dates are
 * left to require_civil_date.
 */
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
  // The finite check has to come first: NaN compares false with everything and would pass the
  // limit. An amount exactly at the limit is accepted, with either sign.
  if (std::fabs(require_finite(value, what)) > kLargestAmount)
    throw std::invalid_argument(std::string(kAmountTooLarge));
  return value;
}

std::optional<double> require_amount(std::optional<double> value, std::string_view what) {
  if (value) require_amount(*value, what);
  return value;
}

// The result refers to the argument itself, so the caller must keep that string alive while using
// it.
const std::string& require_text(const std::string& text, std::string_view what, std::size_t limit) {
  if (text.find('\0') != std::string::npos)
    throw std::invalid_argument(std::string(what) + " must not contain a NUL character.");
  // UTF-8 continuation bytes do not start a character.
  std::size_t characters = 0;
  // For "é", bytes C3 A9, the first byte counts and the second, whose top bits are 10, does not:
  // one character.
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (characters > limit)
    throw std::invalid_argument(std::string(what) + " is too long (at most " +
                                std::to_string(limit) + " characters).");
  return text;
}

const std::optional<std::string>& require_text(const std::optional<std::string>& text,
                                               std::string_view what, std::size_t limit) {
  if (text) require_text(*text, what, limit);
  return text;
}

void require_date(std::string_view text, std::string_view what) {
  require_civil_date(text, what);
}

void require_optional_date(const std::optional<std::string>& text, std::string_view what) {
  if (text) require_date(*text, what);
}

}  // namespace quor
