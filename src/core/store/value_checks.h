#pragma once

#include <optional>
#include <string_view>

namespace quor {

// The checks every write makes before it stores a value. `what` names the value as the user
// knows it ("Amount"); the refusals are std::invalid_argument with the text shown.

// NaN and infinity are refused: "<what> must be a finite number".
double require_finite(double value, std::string_view what);
std::optional<double> require_finite(std::optional<double> value, std::string_view what);

// An amount of money: finite as above, then at most the largest amount either way
// (core/money/money_text.h): "Amount is too large.".
double require_amount(double value, std::string_view what);
std::optional<double> require_amount(std::optional<double> value, std::string_view what);

// A business date must be a day that exists, written "YYYY-MM-DD":
// "<what> must be a date written YYYY-MM-DD, not "<text>"".
void require_date(std::string_view text, std::string_view what);
void require_optional_date(const std::optional<std::string>& text, std::string_view what);

}  // namespace quor
