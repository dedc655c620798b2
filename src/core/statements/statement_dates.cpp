#include "core/statements/statement_dates.h"

#include "core/platform/unicode_text.h"
#include "core/review/phrase_match.h"

#include <array>
#include <string>

namespace quor {
namespace {

constexpr std::string_view kGenericFormats[] = {
    "YYYY-MM-DD",   "YYYY/MM/DD", "YYYYMMDD",    "DD/MM/YYYY", "DD/MM/YY",  "DD MMM YYYY",
    "DD MMMM YYYY", "DD MMM YY",  "DD-MMM-YYYY", "DD-MMM-YY",  "DD MMMM YY"};

constexpr std::array<std::string_view, 12> kMonthNames = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

constexpr std::size_t npos = std::string_view::npos;

struct Fields {
  int year = -1;
  int month = -1;
  int day = -1;
};

// A number of `min` to `max` digits at `at`, as many as there are; its end, or npos.
std::size_t read_number(std::string_view text, std::size_t at, std::size_t min, std::size_t max,
                        int& value) {
  std::size_t end = at;
  value = 0;
  while (end < text.size() && end - at < max && is_ascii_digit(text[end]))
    value = value * 10 + (text[end++] - '0');
  return end - at >= min ? end : npos;
}

// The Afrikaans short names that differ from the English ones, as statements printed in
// Afrikaans write them.
struct ShortName {
  std::string_view name;
  int month;
};
constexpr ShortName kAfrikaansShortNames[] = {{"mrt", 3}, {"mei", 5}, {"okt", 10}, {"des", 12}};

// `name` at `at` in any case, not followed by another letter: where it ends, or npos.
std::size_t read_word(std::string_view text, std::size_t at, std::string_view name) {
  std::size_t end = match_phrase(text, at, name);
  if (end == npos || (end < text.size() && is_ascii_letter(text[end]))) return npos;
  return end;
}

// A month's whole English name, or its first three letters or Afrikaans short name.
std::size_t read_month_name(std::string_view text, std::size_t at, bool whole, int& month) {
  for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
    std::string_view name = whole ? kMonthNames[m] : kMonthNames[m].substr(0, 3);
    if (std::size_t end = read_word(text, at, name); end != npos) {
      month = static_cast<int>(m) + 1;
      return end;
    }
  }
  if (whole) return npos;
  for (const ShortName& short_name : kAfrikaansShortNames) {
    if (std::size_t end = read_word(text, at, short_name.name); end != npos) {
      month = short_name.month;
      return end;
    }
  }
  return npos;
}

bool starts_numeric_token(std::string_view format, std::size_t at) {
  return at < format.size() &&
         (format[at] == 'Y' || format.substr(at, 2) == "MM" || format.substr(at, 2) == "DD") &&
         format.substr(at, 3) != "MMM";
}

// Reads the text by the format; where the date ends, or npos.
std::size_t read_by_format(std::string_view text, std::string_view format, Fields& fields) {
  std::size_t at = 0;
  for (std::size_t f = 0; f < format.size() && at != npos;) {
    std::string_view rest = format.substr(f);
    if (rest.starts_with("YYYY")) {
      at = read_number(text, at, 4, 4, fields.year);
      f += 4;
    } else if (rest.starts_with("YY")) {
      at = read_number(text, at, 2, 2, fields.year);
      if (at != npos) fields.year += 2000;
      f += 2;
    } else if (rest.starts_with("MMMM") || rest.starts_with("MMM")) {
      const bool whole = rest.starts_with("MMMM");
      at = read_month_name(text, at, whole, fields.month);
      f += whole ? 4 : 3;
    } else if (rest.starts_with("MM") || rest.starts_with("DD")) {
      const std::size_t min = starts_numeric_token(format, f + 2) ? 2 : 1;
      at = read_number(text, at, min, 2, rest[0] == 'M' ? fields.month : fields.day);
      f += 2;
    } else {
      at = at < text.size() && text[at] == format[f] ? at + 1 : npos;
      ++f;
    }
  }
  return at;
}

// Nothing after the date, or a time after white space or a "T".
bool ends_date(std::string_view text, std::size_t at) {
  if (at >= text.size()) return true;
  if (is_ascii_space(text[at])) return true;
  return text[at] == 'T' && at + 1 < text.size() && is_ascii_digit(text[at + 1]);
}

std::optional<CivilDate> read_with(std::string_view text, std::string_view format) {
  Fields fields;
  std::size_t end = read_by_format(text, format, fields);
  if (end == npos || !ends_date(text, end)) return std::nullopt;
  if (fields.month < 1 || fields.month > 12 || fields.day < 1) return std::nullopt;
  if (fields.day > days_in_month(fields.year, fields.month)) return std::nullopt;
  return CivilDate{fields.year, fields.month, fields.day};
}

}  // namespace

const std::span<const std::string_view> GENERIC_DATE_FORMATS = kGenericFormats;

std::optional<CivilDate> read_statement_date(std::string_view cell,
                                             std::span<const std::string_view> formats) {
  const std::string text = trim_blanks(cell);
  for (std::span<const std::string_view> list : {formats, GENERIC_DATE_FORMATS})
    for (std::string_view format : list)
      if (auto date = read_with(text, format)) return date;
  return std::nullopt;
}

}  // namespace quor
