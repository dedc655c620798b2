#include "core/statements/statement_amounts.h"

#include "core/platform/unicode_text.h"
#include "core/review/phrase_match.h"
#include "core/review/rand_amount.h"

#include <string>

namespace quor {
namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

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
  bool minus = false;
  for (std::string_view sign : {std::string_view("-"), kMinusSign}) {
    minus = strip_prefix(text, sign) || minus;
    minus = strip_suffix(text, sign) || minus;
  }
  return minus;
}

}  // namespace

double read_statement_amount(std::string_view cell) {
  std::string text = trim_blanks(cell);
  const int credit_debit = strip_credit_debit(text);
  bool negative = false;
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    text = trim_blanks(std::string_view(text).substr(1, text.size() - 2));
    negative = true;
  }
  // "R -250.00" and "-R250.00" alike: the currency mark goes before the sign is looked for.
  strip_prefix(text, "R");
  negative = strip_minus(text) || negative;
  strip_prefix(text, "R");
  strip_prefix(text, "+");
  const double value = parse_rand_amount(text);
  const double magnitude = value < 0 ? -value : value;
  if (magnitude == 0) return 0;
  if (credit_debit != 0) return credit_debit * magnitude;
  return negative || value < 0 ? -magnitude : magnitude;
}

}  // namespace quor
