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

// A format of numbers that puts the day before the month ("DD/MM/YYYY"): the one kind a
// spreadsheet set to US order writes the other way round.
bool is_day_month_format(std::string_view format) {
  const std::size_t day = format.find("DD");
  const std::size_t month = format.find("MM");
  return day != npos && month != npos && day < month && format.find("MMM") == npos;
}

// Reads the text by the format, the day and month of a day-month format swapped when
// `month_first`; where the date ends, or npos.
std::size_t read_by_format(std::string_view text, std::string_view format, bool month_first,
                           Fields& fields) {
  const bool swap = month_first && is_day_month_format(format);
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
      at = read_number(text, at, min, 2, (rest[0] == 'M') != swap ? fields.month : fields.day);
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

std::optional<CivilDate> read_with(std::string_view text, std::string_view format,
                                   bool month_first) {
  Fields fields;
  std::size_t end = read_by_format(text, format, month_first, fields);
  if (end == npos || !ends_date(text, end)) return std::nullopt;
  if (fields.month < 1 || fields.month > 12 || fields.day < 1) return std::nullopt;
  if (fields.day > days_in_month(fields.year, fields.month)) return std::nullopt;
  return CivilDate{fields.year, fields.month, fields.day};
}

std::optional<CivilDate> read_in_order(std::string_view text,
                                       std::span<const std::string_view> formats,
                                       bool month_first) {
  for (std::span<const std::string_view> list : {formats, GENERIC_DATE_FORMATS})
    for (std::string_view format : list)
      if (auto date = read_with(text, format, month_first)) return date;
  return std::nullopt;
}

// The cell read day first and month first.
struct Readings {
  std::optional<CivilDate> day_first;
  std::optional<CivilDate> month_first;
};

Readings readings_of(std::string_view cell, std::span<const std::string_view> formats) {
  const std::string text = trim_blanks(cell);
  return {read_in_order(text, formats, false), read_in_order(text, formats, true)};
}

}  // namespace

const std::span<const std::string_view> GENERIC_DATE_FORMATS = kGenericFormats;

std::optional<CivilDate> read_statement_date(std::string_view cell,
                                             std::span<const std::string_view> formats,
                                             DayMonthOrder order) {
  const std::string text = trim_blanks(cell);
  if (order != DayMonthOrder::unsettled)
    return read_in_order(text, formats, order == DayMonthOrder::month_first);
  Readings read = readings_of(text, formats);
  if (read.day_first && read.month_first && *read.day_first != *read.month_first)
    return std::nullopt;
  return read.day_first ? read.day_first : read.month_first;
}

DayMonthOrder day_month_order_of(std::span<const std::string_view> cells,
                                 std::span<const std::string_view> formats) {
  bool only_day_first = false, only_month_first = false;
  for (std::string_view cell : cells) {
    Readings read = readings_of(cell, formats);
    only_day_first = only_day_first || (read.day_first && !read.month_first);
    only_month_first = only_month_first || (read.month_first && !read.day_first);
  }
  if (only_day_first && only_month_first) return DayMonthOrder::unsettled;
  return only_month_first ? DayMonthOrder::month_first : DayMonthOrder::day_first;
}

}  // namespace quor
