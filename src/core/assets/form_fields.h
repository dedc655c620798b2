#pragma once

// The fields of the asset and policy dialogs as typed: numbers read with the core's one reader
// of typed amounts, texts as the rows store them.

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// True when the field holds nothing but blanks.
bool is_blank_field(const std::string& text);

// A field that must hold an amount of 0 or more, empty reading 0; nullopt when it holds
// anything else (no number, one below 0, "Infinity", "1e400").
std::optional<double> amount_at_least_zero(const std::string& text);

// A field that may stay empty: nullopt when it is empty or holds no finite number.
std::optional<double> number_or_none(const std::string& text);

// As number_or_none, for a field that takes whole numbers (a year); nullopt for "2020.5" too.
std::optional<std::int64_t> whole_number_or_none(const std::string& text);

// An empty text is stored as NULL.
std::optional<std::string> text_or_none(const std::string& text);

}  // namespace quor
