// The store name and the date, read from the top of a receipt.
#include "core/receipts/receipt_text.h"
#include "core/review/phrase_match.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quor {
namespace {

// The lines that open like a receipt's furniture rather than its store.
constexpr std::array<std::string_view, 48> kNotStoreOpenings = {
    "tax invoice", "receipt", "transaction", "till",    "cashier",     "vat no",   "reg no",
    "tel",         "phone",   "fax",         "address", "po box",      "p.o. box", "p.o box",
    "po. box",     "www.",    "http",        "---",     "===",         "***",      "vat",
    "cio",         "abn",     "kiosk",       "card no", "card number", "visa",     "mastercard",
    "amex",        "change",  "cash",        "total",   "sub total",   "amount",   "balance",
    "please",      "thank",   "welcome",     "save",    "saved",       "saving",   "loyalty",
    "rewards",     "points",  "barcode",     "ref :",   "auth",        "terminal"};

constexpr std::array<std::string_view, 11> kStreetWords = {
    "street", "st", "road", "rd", "avenue", "ave", "drive", "dr", "way", "lane", "blvd"};

// Returns `at` itself when no digit stands there, which is how is_street_address and number_at see
// that there is no number.
std::size_t digits_end(std::string_view text, std::size_t at) {
  while (at < text.size() && is_ascii_digit(text[at])) ++at;
  return at;
}

// std::all_of accepts an empty range, so the emptiness check keeps an empty line from passing as
// all digits.
bool all_of_line(std::string_view line, bool (*allowed)(char)) {
  return !line.empty() && std::all_of(line.begin(), line.end(), allowed);
}

// Digits, white space, one word, white space, then a street word starting the next word.
bool is_street_address(std::string_view line) {
  // In "12 Main Road" the digits end at 2, the word runs from 3 to 7 and the street word is looked
  // for at 8. Each part must move the position forward, or the line is no address. With a second
  // word before the street word, as in "12 Old Main Road", the line does not match.
  std::size_t at = digits_end(line, 0);
  if (at == 0) return false;
  std::size_t word = skip_spaces(line, at);
  if (word == at) return false;
  std::size_t word_end = word;
  while (word_end < line.size() && is_word_character(line[word_end]) &&
         static_cast<unsigned char>(line[word_end]) < 0x80)
    ++word_end;
  std::size_t next = skip_spaces(line, word_end);
  if (word_end == word || next == word_end) return false;
  return std::any_of(kStreetWords.begin(), kStreetWords.end(), [&](std::string_view street) {
    return match_phrase(line, next, street) != std::string_view::npos;
  });
}

bool is_not_store(std::string_view line) {
  if (all_of_line(line, is_ascii_digit)) return true;
  // A line such as "01/03/2025 14:05" holds nothing but digits, spaces and punctuation, so it
  // cannot be a name.
  if (all_of_line(line, [](char c) {
        return is_ascii_digit(c) || is_ascii_space(c) || c == '/' || c == '-' || c == ':' ||
               c == '.' || c == ',';
      }))
    return true;
  // The match must reach the end of the line: "card" alone is refused, while a longer line that
  // begins with it can still be a store, unless it opens with "card no" or "card number".
  if (match_phrase(line, 0, "card") == line.size()) return true;
  if (std::any_of(kNotStoreOpenings.begin(), kNotStoreOpenings.end(),
                  [&](std::string_view opening) { return begins_with_word(line, opening); }))
    return true;
  return is_street_address(line);
}

// Counts the bytes that are not of the form 10xxxxxx, the continuation bytes of UTF-8, so "Café"
// is 4 and not 5.
std::size_t code_points(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The length is in code points but the letters are ASCII ones, so an accented letter adds to the
// length and not to the letters. A line of 10 code points needs at least 4 letters.
bool reads_as_store(std::string_view line) {
  const std::size_t length = code_points(line);
  if (length < 2 || length > 60) return false;
  const auto letters = std::count_if(line.begin(), line.end(), is_ascii_letter);
  if (static_cast<double>(letters) < 0.4 * static_cast<double>(length)) return false;
  return !is_not_store(line);
}

// ---- dates

constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};

// The numbers as read, not yet checked: a month of 31 can stand here until valid_date refuses it.
struct DateParts {
  int year = 0;
  int month = 0;
  int day = 0;
};

// A number of `min` to `max` digits at `at`, the longest first, as a greedy pattern tries
// them; calls `rest` with each and stops at the first it accepts.
template <class Rest>
bool number_at(std::string_view text, std::size_t at, std::size_t min, std::size_t max, Rest rest) {
  std::size_t available = digits_end(text, at) - at;
  // With "125" and a `max` of 2, `rest` gets 12 and then 1. Fewer digits than `min` give no call
  // at all. The test `length > 0` stops the unsigned counter before it could wrap, and the callers
  // ask for 4 digits at most, so the value fits an int.
  for (std::size_t length = std::min(available, max); length >= min && length > 0; --length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    if (rest(value, at + length)) return true;
  }
  return false;
}

// Each separator is tested by itself, so the two in a date may differ, as in "01/03-2025".
bool separator_at(std::string_view text, std::size_t at) {
  return at < text.size() && (text[at] == '/' || text[at] == '-' || text[at] == '.');
}

// One or more white-space characters at `at`; the position after them, or npos.
std::size_t spaces_at(std::string_view text, std::size_t at) {
  std::size_t end = skip_spaces(text, at);
  return end > at ? end : std::string_view::npos;
}

// A month name at `at` (its first three letters, any letters after them); the month and
// where the name ends.
std::optional<std::pair<int, std::size_t>> month_name_at(std::string_view text, std::size_t at) {
  for (std::size_t m = 0; m < kMonths.size(); ++m) {
    std::size_t end = match_phrase(text, at, kMonths[m]);
    if (end == std::string_view::npos) continue;
    while (end < text.size() && is_ascii_letter(text[end])) ++end;
    // The index counts from 0 and months from 1. The end lies past the remaining letters, so
    // "sept" and "september" both give 9.
    return std::make_pair(static_cast<int>(m) + 1, end);
  }
  return std::nullopt;
}

using DatePattern = std::optional<DateParts> (*)(std::string_view, std::size_t);

// day / month / year
std::optional<DateParts> day_month_year(std::string_view text, std::size_t at) {
  // The nested calls backtrack: a false from an inner step makes the outer number_at try a shorter
  // number. `found` is set in the innermost step alone, so it stays empty unless the whole pattern
  // matched. What follows the four digits of the year is not looked at.
  std::optional<DateParts> found;
  number_at(text, at, 1, 2, [&](int day, std::size_t after_day) {
    if (!separator_at(text, after_day)) return false;
    return number_at(text, after_day + 1, 1, 2, [&](int month, std::size_t after_month) {
      if (!separator_at(text, after_month)) return false;
      return number_at(text, after_month + 1, 4, 4, [&](int year, std::size_t) {
        found = DateParts{year, month, day};
        return true;
      });
    });
  });
  return found;
}

// year / month / day
std::optional<DateParts> year_month_day(std::string_view text, std::size_t at) {
  // "2025-03-01" is left for this pattern: day_month_year can start at "25" but then finds two
  // digits where it needs a year of four.
  std::optional<DateParts> found;
  number_at(text, at, 4, 4, [&](int year, std::size_t after_year) {
    if (!separator_at(text, after_year)) return false;
    return number_at(text, after_year + 1, 1, 2, [&](int month, std::size_t after_month) {
      if (!separator_at(text, after_month)) return false;
      return number_at(text, after_month + 1, 1, 2, [&](int day, std::size_t) {
        found = DateParts{year, month, day};
        return true;
      });
    });
  });
  return found;
}

// day month-name year
std::optional<DateParts> day_name_year(std::string_view text, std::size_t at) {
  // White space is required on both sides of the name, so "5 mar 2025" matches and "5mar2025" does
  // not.
  std::optional<DateParts> found;
  number_at(text, at, 1, 2, [&](int day, std::size_t after_day) {
    std::size_t name_at = spaces_at(text, after_day);
    if (name_at == std::string_view::npos) return false;
    auto month = month_name_at(text, name_at);
    if (!month) return false;
    std::size_t year_at = spaces_at(text, month->second);
    if (year_at == std::string_view::npos) return false;
    return number_at(text, year_at, 4, 4, [&](int year, std::size_t) {
      found = DateParts{year, month->first, day};
      return true;
    });
  });
  return found;
}

// month-name day, year
std::optional<DateParts> name_day_year(std::string_view text, std::size_t at) {
  auto month = month_name_at(text, at);
  if (!month) return std::nullopt;
  std::size_t day_at = spaces_at(text, month->second);
  if (day_at == std::string_view::npos) return std::nullopt;
  std::optional<DateParts> found;
  number_at(text, day_at, 1, 2, [&](int day, std::size_t after_day) {
    // The comma may be absent, the white space before the year may not: "mar 5, 2025" and "mar 5
    // 2025" match, "mar 5,2025" does not. `after_day` is a copy, so moving it does not disturb
    // number_at.
    if (after_day < text.size() && text[after_day] == ',') ++after_day;
    std::size_t year_at = spaces_at(text, after_day);
    if (year_at == std::string_view::npos) return false;
    return number_at(text, year_at, 4, 4, [&](int year, std::size_t) {
      found = DateParts{year, month->first, day};
      return true;
    });
  });
  return found;
}

// The pattern's earliest match in the line.
std::optional<DateParts> earliest(std::string_view line, DatePattern pattern) {
  // Trying each start in turn lets a date stand behind other text, as in "Date: 01/03/2025".
  for (std::size_t at = 0; at < line.size(); ++at)
    if (auto parts = pattern(line, at)) return parts;
  return std::nullopt;
}

// The window of years moves with `today`: in 2025 it runs from 2015 to 2026. The month is checked
// first because days_in_month is then called with it; the day limit depends on both month and
// year, so 29 February passes in leap years alone.
std::optional<CivilDate> valid_date(const DateParts& parts, const CivilDate& today) {
  if (parts.year < today.year - 10 || parts.year > today.year + 1) return std::nullopt;
  if (parts.month < 1 || parts.month > 12) return std::nullopt;
  if (parts.day < 1 || parts.day > days_in_month(parts.year, parts.month)) return std::nullopt;
  return CivilDate{parts.year, parts.month, parts.day};
}

}  // namespace

// Looks at the first 6 lines at most and returns the first that passes, unchanged, or "" when none
// does.
std::string detect_store_name(const std::vector<std::string>& lines) {
  const std::size_t count = std::min<std::size_t>(lines.size(), 6);
  for (std::size_t i = 0; i < count; ++i)
    if (reads_as_store(lines[i])) return lines[i];
  return "";
}

// Lines come before patterns, so a valid date on an earlier line wins whatever its form. Within a
// line the day-first form has priority: "03/04/2025" is 3 April. The answer is "" when no line
// gives a date.
std::string detect_receipt_date(const std::vector<std::string>& lines, const CivilDate& today) {
  constexpr DatePattern kPatterns[] = {day_month_year, year_month_day, day_name_year,
                                       name_day_year};
  for (const std::string& line : lines) {
    for (DatePattern pattern : kPatterns) {
      std::optional<DateParts> parts = earliest(line, pattern);
      if (!parts) continue;
      // A match that is no real date, such as "12/31/2025" with its month of 31, does not end the
      // search: the next pattern and then the next line get their turn.
      if (auto date = valid_date(*parts, today)) return format_civil_date(*date);
    }
  }
  return "";
}

}  // namespace quor
