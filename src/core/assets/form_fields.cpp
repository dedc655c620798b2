/*
 * Turns the typed text of dialog fields into optional values, with nullopt for what cannot be
 * used; the whole-number reader builds on the plain number reader.
 */
#include "core/assets/form_fields.h"

#include "core/money/money_text.h"
#include "core/platform/unicode_text.h"

#include <cmath>

namespace quor {

bool is_blank_field(const std::string& text) {
  return trim_blanks(text).empty();
}

std::optional<double> amount_at_least_zero(const std::string& text) {
  // Checked before parsing, so a field of blanks reads as 0 and not as a failed number.
  if (is_blank_field(text)) return 0.0;
  std::optional<double> amount = parse_money_text(text);
  if (!amount) return std::nullopt;
  return amount;
}

std::optional<double> number_or_none(const std::string& text) {
  return parse_number(text);
}

std::optional<std::int64_t> whole_number_or_none(const std::string& text) {
  std::optional<double> number = number_or_none(text);
  // Beyond 2^53 a double holds only whole numbers, and no year is that large.
  if (!number || std::trunc(*number) != *number || std::fabs(*number) > 9007199254740992.0)
    return std::nullopt;
  // The cast is exact here: fractions and magnitudes above 2^53 have already been turned away.
  return static_cast<std::int64_t>(*number);
}

std::optional<std::string> text_or_none(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace quor
