/*
 * Splits a positive finite double into its shortest digits and a decimal point position, then
 * picks plain or exponent layout from the digit count and that position. NaN, infinities, zero and
 * the sign are dealt with before that split. Rounding is separate and works from the floor.
 */
#include "core/platform/js_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quor {
namespace {

struct ShortestDigits {
  std::string digits;  // no leading or trailing zeros
  int point = 0;       // the value is 0.<digits> x 10^point
};

// The shortest round-trip digits of a positive finite value.
ShortestDigits shortest_digits(double value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
  const std::size_t e = written.find('e');
  ShortestDigits out;
  for (char c : written.substr(0, e))
    if (c != '.') out.digits += c;
  // 99.5 is written as 9.95e+01, so the digits are 995 and the point is 1 + 1 = 2.
  out.point = std::atoi(std::string(written.substr(e + 1)).c_str()) + 1;
  return out;
}

std::string positive_text(double value) {
  const auto [digits, n] = shortest_digits(value);
  const int k = static_cast<int>(digits.size());
  if (k <= n && n <= 21) return digits + std::string(static_cast<std::size_t>(n - k), '0');
  if (0 < n && n <= 21) return digits.substr(0, n) + "." + digits.substr(n);
  // 0.000001 has n = -5 and gets five zeros after the point; 1.5e-7 has n = -6 and falls through
  // to exponent form.
  if (-6 < n && n <= 0) return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  const int exponent = n - 1;
  std::string text = digits.substr(0, 1);
  if (k > 1) text += "." + digits.substr(1);
  return text + "e" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

}  // namespace

std::string js_number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero compares equal to 0, so it loses its sign here.
  if (value == 0) return "0";
  if (value < 0) return "-" + positive_text(-value);
  return positive_text(value);
}

double js_round(double value) {
  if (!std::isfinite(value)) return value;
  // floor(value + 0.5) would round 0.49999999999999994 up: the sum itself rounds to 1.
  const double below = std::floor(value);
  return value - below >= 0.5 ? below + 1 : below;
}

}  // namespace quor
