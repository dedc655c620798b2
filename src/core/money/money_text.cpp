#include "core/money/money_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

// The spaces an amount may be written with: ASCII blanks, and the no-break (U+00A0), thin
// (U+2009) and narrow no-break (U+202F) spaces that money printed for South Africa uses.
std::size_t space_length(std::string_view text, std::size_t at) {
  static constexpr std::string_view kWideSpaces[] = {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"};
  if (std::string_view(" \t\r\n\f\v").find(text[at]) != std::string_view::npos) return 1;
  for (std::string_view space : kWideSpaces)
    if (text.substr(at, space.size()) == space) return space.size();
  return 0;
}

std::string without_spaces(std::string_view text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t space = space_length(text, at);
    if (space == 0) kept += text[at];
    at += space == 0 ? 1 : space;
  }
  return kept;
}

bool all_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The whole part's digits once its thousands groups are checked and joined; nullopt when a
// group is not whole. Without a grouping character the whole part is taken as it is.
std::optional<std::string> whole_digits(std::string_view whole, char grouping) {
  if (grouping == 0) return all_digits(whole) ? std::optional<std::string>(whole) : std::nullopt;
  std::string digits;
  std::size_t start = 0;
  for (bool first = true;; first = false) {
    std::size_t end = whole.find(grouping, start);
    std::string_view group = whole.substr(start, end == std::string_view::npos ? end : end - start);
    bool sized = first ? !group.empty() && group.size() <= 3 : group.size() == 3;
    if (!sized || !all_digits(group)) return std::nullopt;
    digits += group;
    if (end == std::string_view::npos) return digits;
    start = end + 1;
  }
}

// Which character separates the decimals and which groups thousands (0 for none), by the
// rules in the header.
std::pair<char, char> separators(std::string_view body) {
  std::size_t comma = body.rfind(','), point = body.rfind('.');
  if (comma != std::string_view::npos && point != std::string_view::npos)
    return comma > point ? std::pair{',', '.'} : std::pair{'.', ','};
  if (comma != std::string_view::npos) {
    std::size_t decimals = body.size() - comma - 1;
    bool single = body.find(',') == comma;
    return single && decimals >= 1 && decimals <= 2 ? std::pair{',', '\0'} : std::pair{'\0', ','};
  }
  return {'.', '\0'};
}

// Digits, an optional point and digits, as std::from_chars reads them; nullopt when `body`
// breaks the rules.
std::optional<std::string> plain_number(std::string_view body, char decimal, char grouping) {
  std::size_t split = decimal == 0 ? std::string_view::npos : body.find(decimal);
  if (split != std::string_view::npos && body.find(decimal, split + 1) != std::string_view::npos)
    return std::nullopt;
  std::string_view whole = body.substr(0, split);
  std::string_view fraction =
      split == std::string_view::npos ? std::string_view() : body.substr(split + 1);
  if (!all_digits(fraction)) return std::nullopt;
  std::optional<std::string> digits =
      whole.empty() && grouping == 0 ? std::string() : whole_digits(whole, grouping);
  if (!digits || digits->size() + fraction.size() == 0) return std::nullopt;
  return *digits + "." + std::string(fraction);
}

}  // namespace

MoneyText read_money_text(std::string_view text) {
  const std::string kept = without_spaces(text);
  auto [decimal, grouping] = separators(kept);
  return read_marked_amount(kept, decimal, grouping);
}

MoneyText read_marked_amount(std::string_view text, char decimal, char grouping) {
  if (text.empty()) return {};
  std::optional<std::string> plain = plain_number(text, decimal, grouping);
  if (!plain) return {MoneyText::Kind::not_a_number};
  double value = 0;
  auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  if (error == std::errc::result_out_of_range || !(value <= kLargestAmount))
    return {MoneyText::Kind::too_large};
  if (error != std::errc() || end != plain->data() + plain->size())
    return {MoneyText::Kind::not_a_number};
  return {MoneyText::Kind::number, value};
}

std::optional<double> parse_money_text(std::string_view text) {
  MoneyText read = read_money_text(text);
  if (read.kind == MoneyText::Kind::too_large)
    throw std::invalid_argument(std::string(kAmountTooLarge));
  if (read.kind != MoneyText::Kind::number) return std::nullopt;
  return read.value;
}

std::optional<double> parse_positive_amount(std::string_view text) {
  std::optional<double> value = parse_money_text(text);
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

std::optional<double> parse_number(std::string_view text) {
  MoneyText read = read_money_text(text);
  if (read.kind != MoneyText::Kind::number) return std::nullopt;
  return read.value;
}

}  // namespace quor
