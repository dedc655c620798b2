#pragma once

#include "core/command/args.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// The calculators take their forms' fields as the text the user typed.

// True when the field holds nothing but blanks.
bool is_blank(const std::string& text);

// The field's number, 0 when it is blank; nullopt for text that is no finite number ("." or
// "1.5x"), which gives no result rather than a figure that is not a number.
std::optional<double> number_or_zero(const std::string& text);

// Every field's number_or_zero, or nullopt when any of them is no number.
template <class... Texts>
std::optional<std::array<double, sizeof...(Texts)>> numbers_or_zero(const Texts&... fields) {
  std::array<std::optional<double>, sizeof...(Texts)> read{number_or_zero(fields)...};
  std::array<double, sizeof...(Texts)> numbers{};
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!read[i]) return std::nullopt;
    numbers[i] = *read[i];
  }
  return numbers;
}

// True when every figure is a finite number: a result with any other is not shown at all.
template <class... Figures>
bool all_finite(Figures... figures) {
  return (std::isfinite(figures) && ...);
}

// A field's typed text: "" when absent or null; throws std::invalid_argument for a value that
// is not text.
std::string field_text(const Json& fields, std::string_view key);

// Longer terms give no result, so no keystroke starts a run of thousands of months.
inline constexpr double kMaxTermYears = 100;

}  // namespace quor::tools
