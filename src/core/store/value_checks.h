#pragma once

#include "core/store/column_rules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// Checks of values that are no stored column of their own (a saved list's item, a holding kept in
// a setting, a split of a preset); a stored column is checked by its rule (column_checks.h).
// `what` names the value as the user knows it ("Amount"); the refusals are std::invalid_argument
// with the text shown. The text bounds are the columns' (column_rules.h).

// NaN and infinity are refused: "<what> must be a finite number".
double require_finite(double value, std::string_view what);
std::optional<double> require_finite(std::optional<double> value, std::string_view what);

// An amount of money: finite as above, then at most the largest amount either way
// (core/money/money_text.h): "Amount is too large.".
double require_amount(double value, std::string_view what);
std::optional<double> require_amount(std::optional<double> value, std::string_view what);

// Refuses text longer than `limit` characters ("<what> is too long (at most <limit>
// characters).") and text holding a NUL character ("<what> must not contain a NUL character."),
// which SQLite stored whole but the pages showed cut at it.
const std::string& require_text(const std::string& text, std::string_view what, std::size_t limit);
const std::optional<std::string>& require_text(const std::optional<std::string>& text,
                                               std::string_view what, std::size_t limit);

// A business date must be a day that exists, written "YYYY-MM-DD":
// "<what> must be a date written YYYY-MM-DD, not "<text>"".
void require_date(std::string_view text, std::string_view what);
void require_optional_date(const std::optional<std::string>& text, std::string_view what);

}  // namespace quor
