#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// The price pattern of receipts, shared by the item, total and VAT rules: an optional capital
// "R" and white space, then the amount: digits, either ungrouped or one to three followed by
// groups of a separator (a comma or one white-space character) and three digits, then a
// decimal mark ("." or ",") and two digits. No digit stands right before or after the amount,
// so "Kettle 1234.56" holds 1234.56 and "R1,250" holds no price at all.
struct PriceMatch {
  std::size_t start = 0;  // where the match begins, at its "R" when it has one
  std::size_t end = 0;
  std::string_view amount;  // the amount's text, without the "R"
};

// The match that begins exactly at `at`; `any_case_r` lets a lower-case "r" stand for the "R".
std::optional<PriceMatch> match_price_at(std::string_view text, std::size_t at,
                                         bool any_case_r = false);

// The earliest match in the text.
std::optional<PriceMatch> find_price(std::string_view text);

// The amount with two decimals, "7.50", as the merge key and the line notes write it.
std::string cents_text(double value);

// Reads a rand amount as receipts and statements write it: every capital "R" and all white
// space removed; a comma third from the end is the decimal mark (points before it then
// separate thousands, as in "1.234,56"), every other comma separates thousands; then the
// leading decimal number (a sign, digits, a point and digits; no exponent), rounded to cents.
// 0 when there is no number or it is too large to hold.
double parse_rand_amount(std::string_view text);

}  // namespace quor
