#pragma once

// The number fields of the card forms, read from their text as typed amounts
// (core/money/money_text.h) and checked one by one.

#include "core/money/money_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor {

// What a field must hold besides being empty: any number, one of at least 0, one above 0.
enum class FieldRule { any_number, at_least_zero, above_zero };

// The field's failure, or nullopt when it is empty or a number the rule takes: "Amount is too
// large." beyond the largest amount, else `message`.
std::optional<std::string> field_failure(const MoneyText& field, FieldRule rule,
                                         std::string_view message);

// The field's number; nullopt when it is empty or holds no number.
std::optional<double> field_value(const MoneyText& field);

}  // namespace quor
