#include "core/statements/statement_amounts.h"

#include "core/money/cents.h"
#include "core/money/money_text.h"
#include "core/platform/unicode_text.h"
#include "core/review/phrase_match.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// "-", the en dash U+2013 (what word processors turn a typed "-" into) and the minus U+2212.
constexpr std::array<std::string_view, 3> kMinusSigns = {"-", "\xE2\x80\x93", "\xE2\x88\x92"};
// A cell of nothing but one of these is how an accounting format writes zero.
constexpr std::array<std::string_view, 4> kLoneDashes = {"-", "\xE2\x80\x93", "\xE2\x80\x94",
                                                         "\xE2\x88\x92"};
// What stands between thousands groups besides "." and ",": the blank; the no-break U+00A0,
// thin U+2009 and narrow no-break U+202F spaces; the apostrophe and U+2019 that Swiss-style
// formats and typographic quotes write. Each is read as a blank.
constexpr std::array<std::string_view, 6> kGroupMarks = {
    " ", "\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF", "'", "\xE2\x80\x99"};

bool strip_prefix(std::string& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text = trim_blanks(std::string_view(text).substr(prefix.size()));
  return true;
}

bool strip_suffix(std::string& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text = trim_blanks(std::string_view(text).substr(0, text.size() - suffix.size()));
  return true;
}

// "Cr" or "Dr" at the end in any case: +1 or -1, 0 when there is none.
int strip_credit_debit(std::string& text) {
  if (text.size() < 2) return 0;
  const char first = ascii_lower(text[text.size() - 2]);
  if (ascii_lower(text.back()) != 'r' || (first != 'c' && first != 'd')) return 0;
  text = trim_blanks(std::string_view(text).substr(0, text.size() - 2));
  return first == 'c' ? 1 : -1;
}

bool strip_minus(std::string& text) {
  for (std::string_view sign : kMinusSigns)
    if (strip_prefix(text, sign) || strip_suffix(text, sign)) return true;
  return false;
}

// The length of the group mark at `at`, 0 when none stands there.
std::size_t group_mark_at(std::string_view text, std::size_t at) {
  for (std::string_view mark : kGroupMarks)
    if (text.substr(at, mark.size()) == mark) return mark.size();
  return 0;
}

std::string with_group_marks_as_blanks(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t mark = group_mark_at(text, at);
    out += mark == 0 ? text[at] : ' ';
    at += mark == 0 ? 1 : mark;
  }
  return out;
}

// The cell without its sign and currency: the number's own text, and what the marks around it
// said.
struct Peeled {
  std::string body;
  int credit_debit = 0;
  bool negative = false;
  bool well_formed = true;  // each mark at most once, and no "+" beside a minus
};

Peeled peel(std::string_view cell) {
  Peeled peeled;
  std::string text = trim_blanks(cell);
  peeled.credit_debit = strip_credit_debit(text);
  int minus = 0, brackets = 0, currency = 0, plus = 0;
  for (bool changed = true; changed;) {
    changed = true;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
      text = trim_blanks(std::string_view(text).substr(1, text.size() - 2));
      ++brackets;
    } else if (strip_prefix(text, "R")) {
      ++currency;
    } else if (strip_minus(text)) {
      ++minus;
    } else if (strip_prefix(text, "+")) {
      ++plus;
    } else {
      changed = false;
    }
  }
  peeled.well_formed =
      minus <= 1 && brackets <= 1 && currency <= 1 && plus <= 1 && !(plus && (minus || brackets));
  peeled.negative = peeled.credit_debit != 0 ? peeled.credit_debit < 0 : minus > 0 || brackets > 0;
  peeled.body = with_group_marks_as_blanks(text);
  return peeled;
}

bool only_number_characters(std::string_view body) {
  return !body.empty() && std::all_of(body.begin(), body.end(), [](char c) {
    return is_ascii_digit(c) || c == '.' || c == ',' || c == ' ';
  });
}

// Which character is the decimal mark and which groups thousands (0 for none), by the rules in
// the header; `either` is the single mark that could be both.
struct Marks {
  char decimal = 0;
  char grouping = 0;
  char either = 0;
};

Marks marks_of(std::string_view body) {
  const std::size_t point = body.rfind('.');
  const std::size_t comma = body.rfind(',');
  if (body.find(' ') != npos) return {point != npos ? '.' : comma != npos ? ',' : '\0', ' '};
  if (point != npos && comma != npos) return point > comma ? Marks{'.', ','} : Marks{',', '.'};
  const std::size_t mark = point != npos ? point : comma;
  if (mark == npos) return {};
  const char c = body[mark];
  if (body.find(c) != mark) return {0, c};
  const std::string_view whole = body.substr(0, mark);
  const bool could_group =
      body.size() - mark - 1 == 3 && !whole.empty() && whole.size() <= 3 && whole[0] != '0';
  return could_group ? Marks{.either = c} : Marks{c, 0};
}

// The mark a decided reading shows to be the decimal one.
DecimalMark shown_by(const Marks& marks) {
  if (marks.decimal == '.' || marks.grouping == ',') return DecimalMark::point;
  if (marks.decimal == ',' || marks.grouping == '.') return DecimalMark::comma;
  return DecimalMark::unknown;
}

// The ambiguous mark decided by the column, or `marks` unchanged when it cannot be.
Marks decided(Marks marks, DecimalMark column) {
  if (marks.either == 0) return marks;
  const char decimal = column == DecimalMark::point ? '.' : column == DecimalMark::comma ? ',' : 0;
  if (decimal == 0) return marks;
  if (marks.either == decimal) return {decimal, 0};
  return {0, marks.either};
}

bool is_lone_dash(std::string_view text) {
  return std::find(kLoneDashes.begin(), kLoneDashes.end(), text) != kLoneDashes.end();
}

}  // namespace

DecimalMark decimal_mark_shown(std::string_view cell) {
  Peeled peeled = peel(cell);
  if (!peeled.well_formed || !only_number_characters(peeled.body)) return DecimalMark::unknown;
  const Marks marks = marks_of(peeled.body);
  if (marks.either != 0) return DecimalMark::unknown;
  if (read_marked_amount(peeled.body, marks.decimal, marks.grouping).kind !=
      MoneyText::Kind::number)
    return DecimalMark::unknown;
  return shown_by(marks);
}

DecimalMark decimal_mark_of(std::span<const std::string_view> cells) {
  bool point = false, comma = false;
  for (std::string_view cell : cells) {
    const DecimalMark shown = decimal_mark_shown(cell);
    point = point || shown == DecimalMark::point;
    comma = comma || shown == DecimalMark::comma;
  }
  if (point && comma) return DecimalMark::conflicting;
  return point ? DecimalMark::point : comma ? DecimalMark::comma : DecimalMark::unknown;
}

StatementAmount read_statement_amount(std::string_view cell, DecimalMark column) {
  const std::string trimmed = trim_blanks(cell);
  if (trimmed.empty() || is_lone_dash(trimmed)) return {};
  Peeled peeled = peel(trimmed);
  StatementAmount unread{StatementAmount::Kind::unread, 0, peeled.negative};
  if (!peeled.well_formed || !only_number_characters(peeled.body)) return unread;
  const Marks marks = decided(marks_of(peeled.body), column);
  if (marks.either != 0) return unread;
  const MoneyText read = read_marked_amount(peeled.body, marks.decimal, marks.grouping);
  if (read.kind != MoneyText::Kind::number) return unread;
  const double magnitude = round_cents(read.value);
  return {StatementAmount::Kind::number, peeled.negative && magnitude != 0 ? -magnitude : magnitude,
          peeled.negative};
}

}  // namespace quor
