#include "core/review/rand_amount.h"

#include "core/money/cents.h"
#include "core/review/phrase_match.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace quor {
namespace {

bool digit_at(std::string_view text, std::size_t at) {
  return at < text.size() && is_ascii_digit(text[at]);
}

bool three_digits_at(std::string_view text, std::size_t at) {
  return digit_at(text, at) && digit_at(text, at + 1) && digit_at(text, at + 2);
}

// A decimal mark and two digits at `at`, with no digit after them; the end, or npos.
std::size_t decimals_at(std::string_view text, std::size_t at) {
  if (at >= text.size() || (text[at] != '.' && text[at] != ',')) return std::string_view::npos;
  if (!digit_at(text, at + 1) || !digit_at(text, at + 2) || digit_at(text, at + 3))
    return std::string_view::npos;
  return at + 3;
}

// The end of an amount that starts at `at`, trying the ways its whole part can end as a
// backtracking regular expression would: the most groups first, then fewer, then the
// ungrouped run.
std::size_t amount_end(std::string_view text, std::size_t at) {
  if (!digit_at(text, at) || (at > 0 && is_ascii_digit(text[at - 1])))
    return std::string_view::npos;
  std::size_t run = at;
  while (digit_at(text, run)) ++run;
  std::vector<std::size_t> group_ends;
  if (run - at <= 3) {
    for (std::size_t end = run;
         end < text.size() && (text[end] == ',' || is_ascii_space(text[end])) &&
         three_digits_at(text, end + 1);
         end += 4)
      group_ends.push_back(end + 4);
  }
  for (auto it = group_ends.rbegin(); it != group_ends.rend(); ++it)
    if (std::size_t end = decimals_at(text, *it); end != std::string_view::npos) return end;
  return decimals_at(text, run);
}

bool is_removed_blank(std::string_view text, std::size_t at, std::size_t& length) {
  if (is_ascii_space(text[at])) {
    length = 1;
    return true;
  }
  // The no-break spaces spreadsheets put between thousands: U+00A0 and U+202F.
  for (std::string_view space : {std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")}) {
    if (text.substr(at, space.size()) == space) {
      length = space.size();
      return true;
    }
  }
  return false;
}

std::string without_r_and_blanks(std::string_view text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    if (is_removed_blank(text, at, length)) {
      at += length;
    } else {
      if (text[at] != 'R') kept += text[at];
      ++at;
    }
  }
  return kept;
}

// The comma rule: the marks that separate thousands removed, the decimal mark made a point.
std::string with_decimal_point(const std::string& text) {
  const bool comma_decimal = text.size() >= 3 && text[text.size() - 3] == ',';
  const std::size_t mark = comma_decimal ? text.size() - 3 : std::string::npos;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == mark)
      out += '.';
    else if (text[i] == ',' || (comma_decimal && i < mark && text[i] == '.'))
      continue;
    else
      out += text[i];
  }
  return out;
}

}  // namespace

std::optional<PriceMatch> match_price_at(std::string_view text, std::size_t at, bool any_case_r) {
  std::size_t amount_at = at;
  if (at < text.size() && (text[at] == 'R' || (any_case_r && text[at] == 'r')))
    amount_at = skip_spaces(text, at + 1);
  std::size_t end = amount_end(text, amount_at);
  if (end == std::string_view::npos) return std::nullopt;
  return PriceMatch{at, end, text.substr(amount_at, end - amount_at)};
}

std::optional<PriceMatch> find_price(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (auto match = match_price_at(text, at)) return match;
  return std::nullopt;
}

std::string cents_text(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

double parse_rand_amount(std::string_view text) {
  const std::string number = with_decimal_point(without_r_and_blanks(text));
  std::size_t at = 0;
  if (at < number.size() && (number[at] == '-' || number[at] == '+')) ++at;
  const std::size_t digits_from = at;
  while (at < number.size() && is_ascii_digit(number[at])) ++at;
  bool has_digit = at > digits_from;
  if (at < number.size() && number[at] == '.') {
    ++at;
    const std::size_t fraction_from = at;
    while (at < number.size() && is_ascii_digit(number[at])) ++at;
    has_digit = has_digit || at > fraction_from;
  }
  if (!has_digit) return 0;
  // from_chars takes no "+" and reads ".5" and "5." as JavaScript's parseFloat does.
  const std::size_t from = number[0] == '+' ? 1 : 0;
  double value = 0;
  auto [stop, error] = std::from_chars(number.data() + from, number.data() + at, value);
  if (error != std::errc() || !std::isfinite(value)) return 0;
  return round_cents(value);
}

}  // namespace quor
