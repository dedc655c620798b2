#include "core/money/money_text.h"

#include <charconv>
#include <cmath>

namespace quor {

std::optional<double> parse_positive_amount(std::string_view text) {
  const std::string_view blanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(body.data(), body.data() + body.size(), value);
  if (read.ec != std::errc() || read.ptr != body.data() + body.size() || !std::isfinite(value) ||
      value <= 0)
    return std::nullopt;
  return value;
}

}  // namespace quor
