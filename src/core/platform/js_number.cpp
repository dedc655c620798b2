#include "core/platform/js_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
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
  out.point = std::atoi(std::string(written.substr(e + 1)).c_str()) + 1;
  return out;
}

std::string positive_text(double value) {
  const auto [digits, n] = shortest_digits(value);
  const int k = static_cast<int>(digits.size());
  if (k <= n && n <= 21) return digits + std::string(static_cast<std::size_t>(n - k), '0');
  if (0 < n && n <= 21) return digits.substr(0, n) + "." + digits.substr(n);
  if (-6 < n && n <= 0) return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  const int exponent = n - 1;
  std::string text = digits.substr(0, 1);
  if (k > 1) text += "." + digits.substr(1);
  return text + "e" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

// Adds one to the last digit of a digit string, carrying as far as needed.
void increment_digits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// toFixed(2) of a finite value from 0 up to 1e21. glibc writes a double's exact decimal
// expansion when given enough places (1074 is the most a double has), so the third decimal
// and everything after it are the true ones and rounding on them is exact.
std::string positive_fixed_two(double value) {
  const int size = std::snprintf(nullptr, 0, "%.1074f", value);
  std::string exact(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(exact.data(), exact.size(), "%.1074f", value);
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, 2);
  if (exact[point + 3] >= '5') increment_digits(digits);
  return digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
}

}  // namespace

std::string js_number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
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

std::string js_fixed_two(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::fabs(value) >= 1e21) return js_number_text(value);
  if (value < 0) return "-" + positive_fixed_two(-value);
  return positive_fixed_two(value);
}

}  // namespace quor
