#pragma once

#include <string>
#include <string_view>

namespace quor {

// The absolute value of `amount` as money in currency `code`, in the locale of
// find_currency(code), with exactly two decimals and never a sign; the same text as the web
// view's Intl.NumberFormat. A code the formatter refuses (not three letters) gives the code,
// a blank and the absolute value with two decimals and a decimal point.
std::string format_money(double amount, std::string_view code);

// "-" and format_money() when amount is below 0, else format_money() alone (so -0 has no sign).
std::string format_signed_money(double amount, std::string_view code);

// A number in a text the core composes (a percentage, a count), as the pages print numbers
// (ui/lib/numbers.ts): en-ZA, so "1 234,5" with the decimal comma and no-break-space groups,
// with `fewest` to `most` decimals, ties rounded away from zero.
std::string format_number(double value, int fewest, int most);

}  // namespace quor
