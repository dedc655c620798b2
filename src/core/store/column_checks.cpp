/*
 * Decides whether a value fits its column's rule and words the refusal when it does not. The break
 * functions return the first fault they find, and value_break picks the text, number or whole
 * check by the type the SqlValue holds. Each require_stored overload runs the check for its type
 * and hands a fault to refuse, which throws; file_refusal words the same faults as a returned
 * string instead. Nothing here keeps state between calls, so they can come in any order.
 */
#include "core/store/column_checks.h"

#include "core/command/bounded_json.h"
#include "core/platform/civil_date.h"
#include "core/platform/js_number.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quor {
namespace {

using Fault = RuleBreak::Fault;

// 1000000000000 as "1 000 000 000 000", as the refusals write large bounds.
std::string grouped(double value) {
  std::string digits = js_number_text(std::fabs(value));
  // A fraction or exponent brings in characters that are not digits, and counting threes from the
  // end would misplace the spaces, so 1234.5 is returned ungrouped.
  if (digits.find_first_not_of("0123456789") != std::string::npos) return js_number_text(value);
  // Works from the right so that positions still to come do not shift: 1234567 gets a space at 4,
  // then at 1, and reads "1 234 567".
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, " ");
  return (value < 0 ? "-" : "") + digits;
}

// "é" is the two bytes 0xC3 0xA9; the second masks to 0x80 and is skipped, so the count is 1.
std::size_t characters(std::string_view text) {
  // UTF-8 continuation bytes do not start a character.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool is_alert_key(std::string_view text) {
  // all_of is true for an empty range, so the empty key needs its own test.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

bool is_color(std::string_view text) {
  // The length test comes first, so text[0] and begin() + 1 are valid whatever was passed.
  return text.size() == 7 && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

// A pair key falls to the default because it may be text as well as a whole number, and so is
// listed in wants_whole too. A kind added to the enum takes text unless it is listed here.
bool holds_text(ValueKind kind) {
  switch (kind) {
    case ValueKind::key:
    case ValueKind::reference:
    case ValueKind::amount:
    case ValueKind::number:
    case ValueKind::whole:
    case ValueKind::flag:
      return false;
    default:
      return true;
  }
}

// Whether a text of the right length and without NUL has the rule's form.
bool has_form(const ColumnRule& rule, std::string_view text) {
  switch (rule.kind) {
    case ValueKind::date:
      return (rule.empty_ok && text.empty()) || parse_civil_date(text).has_value();
    case ValueKind::stamp:
      return is_date_and_time(text, ' ');
    case ValueKind::local_time:
      return is_date_and_time(text, 'T');
    case ValueKind::choice:
      return std::find(rule.allowed.begin(), rule.allowed.end(), text) != rule.allowed.end();
    case ValueKind::tax_year:
      return parse_year_pair(text).has_value();
    case ValueKind::json:
      // Depth is tested before the parser runs, so text nested deeper than kMaxJsonDepth never
      // reaches Json::accept.
      return !nested_deeper_than(text, kMaxJsonDepth) && Json::accept(text);
    case ValueKind::color:
      return is_color(text);
    case ValueKind::alert_key:
      return is_alert_key(text);
    // Plain text and pair keys have no form of their own; text_break turns the number kinds away
    // before this call.
    default:
      return true;
  }
}

// Whether a number's kind asks for a whole number.
bool wants_whole(ValueKind kind) {
  return kind == ValueKind::key || kind == ValueKind::reference || kind == ValueKind::whole ||
         kind == ValueKind::flag || kind == ValueKind::pair_key;
}

std::string quote_text(std::string_view text) {
  constexpr std::size_t kShown = 60;
  if (characters(text) <= kShown) return "\"" + std::string(text) + "\"";
  std::size_t at = 0;
  // Stops just after the first byte of the 60th character; the loop below then takes in its
  // remaining bytes, so the cut never splits a character. With two-byte characters this loop ends
  // at byte 119 and the next at 120.
  for (std::size_t seen = 0; at < text.size() && seen < kShown; ++at)
    seen += (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return "\"" + std::string(text.substr(0, at)) + "…\"";
}

std::string shown(const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return quote_text(*text);
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&value)) return js_number_text(*real);
  return "nothing";
}

// "account_id" as the user reads it: "account id".
std::string spoken(std::string_view column) {
  std::string text(column);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Throws for every fault, which [[noreturn]] relies on. A 32 for debit_orders.day_of_month gives
// "Day of month must be a whole number from 1 to 31, not 32."
[[noreturn]] void refuse(const ColumnRule& rule, const RuleBreak& broken, std::string_view label,
                         const SqlValue& value) {
  const std::string what(label.empty() ? rule.label : label);
  switch (broken.fault) {
    case Fault::missing:
      throw std::invalid_argument(what + " needs a value.");
    case Fault::not_kind:
      throw std::invalid_argument(what + " must be " + rule_expectation(rule) + ", not " +
                                  shown(value));
    case Fault::too_long:
      throw std::invalid_argument(what + " is too long (at most " + std::to_string(rule.longest) +
                                  " characters).");
    case Fault::nul:
      throw std::invalid_argument(what + " must not contain a NUL character.");
    case Fault::not_finite:
      throw std::invalid_argument(what + " must be a finite number");
    case Fault::too_large:
      // This message is a fixed sentence, so neither the rule's label nor the form's appears in
      // it.
      throw std::invalid_argument(std::string(kAmountTooLarge));
  }
  // Reached only by a value outside the enum; without it the function could return.
  throw std::logic_error("unknown fault");
}

// Applies the same NULL rule as value_break to a typed optional, then picks the check from T while
// compiling. A defaulted column counts as missing here, since its default applies only when the
// column is left out.
template <class T>
std::optional<RuleBreak> optional_break(const ColumnRule& rule, const std::optional<T>& value) {
  if (!value)
    return rule.presence == Presence::optional ? std::nullopt
                                               : std::optional(RuleBreak{Fault::missing});
  if constexpr (std::is_same_v<T, std::string>)
    return text_break(rule, *value);
  else if constexpr (std::is_same_v<T, double>)
    return number_break(rule, *value);
  else
    return whole_break(rule, *value);
}

}  // namespace

std::string rule_expectation(const ColumnRule& rule) {
  switch (rule.kind) {
    case ValueKind::key:
    case ValueKind::reference:
    case ValueKind::whole:
      return "a whole number from " + js_number_text(rule.least) + " to " +
             js_number_text(rule.most);
    case ValueKind::amount:
      return "a number";
    case ValueKind::number:
      return "a number from " + grouped(rule.least) + " to " + grouped(rule.most);
    case ValueKind::flag:
      return "true or false";
    case ValueKind::date:
      return "a date written YYYY-MM-DD";
    case ValueKind::stamp:
      return "a time written YYYY-MM-DD HH:MM:SS";
    case ValueKind::local_time:
      return "a time written YYYY-MM-DDTHH:MM:SS";
    case ValueKind::text:
      return "text";
    case ValueKind::choice: {
      std::string list;
      // The first value gets no separator and the last gets " or ", so two values read "income or
      // expense" and three "income, expense or transfer".
      for (std::size_t i = 0; i < rule.allowed.size(); ++i)
        list += (i == 0                         ? ""
                 : i + 1 == rule.allowed.size() ? " or "
                                                : ", ") +
                std::string(rule.allowed[i]);
      return list;
    }
    case ValueKind::tax_year:
      return "a tax year written YYYY/YYYY";
    case ValueKind::json:
      return "JSON text";
    case ValueKind::pair_key:
      return "text or a whole number";
    case ValueKind::color:
      return "# followed by six hexadecimal digits";
    case ValueKind::alert_key:
      return "lower-case letters, digits and hyphens";
  }
  return "";
}

// The order decides which fault is reported: a text that is both too long and malformed is
// too_long. It also means JSON is parsed only once its length is within the bound.
std::optional<RuleBreak> text_break(const ColumnRule& rule, std::string_view text) {
  if (!holds_text(rule.kind)) return RuleBreak{Fault::not_kind};
  if (text.find('\0') != std::string_view::npos) return RuleBreak{Fault::nul};
  // A text never has more characters than bytes, so counting is needed only when the bytes exceed
  // the bound: 150 two-byte characters are 300 bytes but pass a limit of 200. A `longest` of 0
  // means no bound.
  if (rule.longest > 0 && text.size() > rule.longest && characters(text) > rule.longest)
    return RuleBreak{Fault::too_long};
  if (!has_form(rule, text)) return RuleBreak{Fault::not_kind};
  return std::nullopt;
}

std::optional<RuleBreak> number_break(const ColumnRule& rule, double value) {
  // NaN must be caught first, because every comparison below is false for it and would let it
  // through.
  if (!std::isfinite(value))
    return RuleBreak{rule.kind == ValueKind::amount || rule.kind == ValueKind::number
                         ? Fault::not_finite
                         : Fault::not_kind};
  if (wants_whole(rule.kind)) {
    // Both tests must precede the cast, as converting a double outside the range of int64 is
    // undefined. 3.0 goes on as 3, while 3.5 is refused.
    if (std::trunc(value) != value || std::fabs(value) > static_cast<double>(kLargestId))
      return RuleBreak{Fault::not_kind};
    return whole_break(rule, static_cast<std::int64_t>(value));
  }
  // Amounts are held to kLargestAmount rather than the rule's own bounds, so that they get a fault
  // of their own.
  if (rule.kind == ValueKind::amount)
    return std::fabs(value) > kLargestAmount ? std::optional(RuleBreak{Fault::too_large})
                                             : std::nullopt;
  // The kinds that hold only text end here, whatever the number.
  if (rule.kind != ValueKind::number || value < rule.least || value > rule.most)
    return RuleBreak{Fault::not_kind};
  return std::nullopt;
}

std::optional<RuleBreak> whole_break(const ColumnRule& rule, std::int64_t value) {
  switch (rule.kind) {
    case ValueKind::amount:
    case ValueKind::number:
      // This cannot loop: number_break calls back only for the kinds in wants_whole, and these two
      // are not among them.
      return number_break(rule, static_cast<double>(value));
    case ValueKind::flag:
      return value == 0 || value == 1 ? std::nullopt : std::optional(RuleBreak{Fault::not_kind});
    case ValueKind::key:
    case ValueKind::reference:
    case ValueKind::whole:
      // Above 2^53 the conversion may round, but never to below 2^53, so an id past kLargestId is
      // still refused.
      return static_cast<double>(value) < rule.least || static_cast<double>(value) > rule.most
                 ? std::optional(RuleBreak{Fault::not_kind})
                 : std::nullopt;
    case ValueKind::pair_key:
      // An integer pair key has no range; a double must first pass the limits in number_break.
      return std::nullopt;
    default:
      return RuleBreak{Fault::not_kind};
  }
}

std::optional<RuleBreak> value_break(const ColumnRule& rule, const SqlValue& value) {
  // NULL is judged before the kind, so a column that forbids it reports missing rather than
  // not_kind.
  if (std::holds_alternative<std::nullptr_t>(value))
    return rule.presence == Presence::optional ? std::nullopt
                                               : std::optional(RuleBreak{Fault::missing});
  if (const auto* text = std::get_if<std::string>(&value)) return text_break(rule, *text);
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return whole_break(rule, *whole);
  if (const auto* real = std::get_if<double>(&value)) return number_break(rule, *real);
  return RuleBreak{Fault::not_kind};
}

std::string file_refusal(const ColumnRule& rule, const RuleBreak& broken, const SqlValue& value) {
  // A flag's column name reads as a statement, as in "hidden is not true or false", so it takes no
  // article.
  const std::string subject = (rule.kind == ValueKind::flag ? "" : "the ") + spoken(rule.column);
  switch (broken.fault) {
    case Fault::missing:
      return subject + " is missing";
    case Fault::not_kind: {
      const auto* text = std::get_if<std::string>(&value);
      // Only text is quoted back; a number of the wrong kind is refused without being shown.
      return subject + " is not " + rule_expectation(rule) +
             (text ? " (" + quote_text(*text) + ")" : "");
    }
    case Fault::too_long:
      return subject + " is too long (at most " + std::to_string(rule.longest) + " characters)";
    case Fault::nul:
      return subject + " must not contain a NUL character";
    case Fault::not_finite:
      return subject + " is not a finite number";
    case Fault::too_large:
      return subject + " is beyond the largest amount, " + grouped(kLargestAmount);
  }
  return subject + " is not " + rule_expectation(rule);
}

// Returns a reference to the caller's own string, not a copy, so the result lasts only as long as
// the argument.
const std::string& require_stored(const ColumnRule& rule, const std::string& value,
                                  std::string_view label) {
  if (auto broken = text_break(rule, value)) refuse(rule, *broken, label, value);
  return value;
}

const std::optional<std::string>& require_stored(const ColumnRule& rule,
                                                 const std::optional<std::string>& value,
                                                 std::string_view label) {
  // An empty optional in an optional column passes with no further check; elsewhere it is refused
  // as missing.
  if (auto broken = optional_break(rule, value)) refuse(rule, *broken, label, nullable(value));
  return value;
}

double require_stored(const ColumnRule& rule, double value, std::string_view label) {
  if (auto broken = number_break(rule, value)) refuse(rule, *broken, label, value);
  return value;
}

std::optional<double> require_stored(const ColumnRule& rule, std::optional<double> value,
                                     std::string_view label) {
  if (auto broken = optional_break(rule, value)) refuse(rule, *broken, label, nullable(value));
  return value;
}

std::int64_t require_stored(const ColumnRule& rule, std::int64_t value, std::string_view label) {
  if (auto broken = whole_break(rule, value)) refuse(rule, *broken, label, value);
  return value;
}

std::optional<std::int64_t> require_stored(const ColumnRule& rule,
                                           std::optional<std::int64_t> value,
                                           std::string_view label) {
  if (auto broken = optional_break(rule, value)) refuse(rule, *broken, label, nullable(value));
  return value;
}

}  // namespace quor
