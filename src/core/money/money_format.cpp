#include "core/money/money_format.h"

#include "core/money/currencies.h"

#include <unicode/numberformatter.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace quor {
namespace {

// What Intl accepts as a currency code: three ASCII letters, either case.
bool is_well_formed(std::string_view code) {
  if (code.size() != 3) return false;
  for (char c : code)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

// The options Intl.NumberFormat gives ICU for {style: 'currency', minimumFractionDigits: 2,
// maximumFractionDigits: 2}: the currency's symbol, two fixed decimals, ties rounded away from
// zero ("halfExpand"; ICU's own default would round them to even). Null when ICU refuses the
// locale or code.
std::optional<icu::number::LocalizedNumberFormatter> money_formatter(const std::string& locale,
                                                                     const std::string& code) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString iso = icu::UnicodeString::fromUTF8(code);
  icu::CurrencyUnit unit(iso.getTerminatedBuffer(), status);
  icu::Locale where = icu::Locale::forLanguageTag(locale, status);
  if (U_FAILURE(status)) return std::nullopt;
  return icu::number::NumberFormatter::withLocale(where)
      .unit(unit)
      .unitWidth(UNUM_UNIT_WIDTH_SHORT)
      .precision(icu::number::Precision::fixedFraction(2))
      .roundingMode(UNUM_ROUND_HALFUP);
}

std::optional<std::string> icu_money(double value, const std::string& locale, std::string code) {
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Building a formatter loads the locale's symbols, most of the cost of a call (the activity
  // feed's fifty items spent 5 ms on it): each thread keeps those it built, one per currency.
  thread_local std::map<std::string, std::optional<icu::number::LocalizedNumberFormatter>> built;
  const std::string key = locale + " " + code;
  auto found = built.find(key);
  if (found == built.end()) found = built.emplace(key, money_formatter(locale, code)).first;
  if (!found->second) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString text = found->second->formatDouble(value, status).toString(status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  return text.toUTF8String(out);
}

// Number.prototype.toFixed(2) of a value that is not negative. toFixed rounds the exact binary
// value and takes the larger candidate on an exact tie (0.125 gives "0.13"), where printf
// would round a tie to even; cents are counted in long double, where value * 100 is exact.
std::string to_fixed_2(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return "Infinity";
  long double cents = std::floor(static_cast<long double>(value) * 100.0L + 0.5L);
  char digits[64];
  std::snprintf(digits, sizeof digits, "%03.0Lf", cents);
  std::string text = digits;
  text.insert(text.size() - 2, ".");
  return text;
}

}  // namespace

std::string format_money(double amount, std::string_view code) {
  double value = std::fabs(amount);
  if (is_well_formed(code)) {
    if (auto text = icu_money(value, find_currency(code).locale, std::string(code))) return *text;
  }
  return std::string(code) + " " + to_fixed_2(value);
}

std::string format_number(double value, int fewest, int most) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString text =
      icu::number::NumberFormatter::withLocale(icu::Locale::forLanguageTag("en-ZA", status))
          .precision(icu::number::Precision::minMaxFraction(fewest, most))
          .roundingMode(UNUM_ROUND_HALFUP)
          .formatDouble(value, status)
          .toString(status);
  std::string out;
  if (U_FAILURE(status)) return std::to_string(value);
  return text.toUTF8String(out);
}

std::string format_signed_money(double amount, std::string_view code) {
  std::string text = format_money(amount, code);
  return amount < 0 ? "-" + text : text;
}

}  // namespace quor
