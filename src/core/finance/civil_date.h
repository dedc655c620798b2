#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor::finance {

// A calendar date with no time of day and no zone: business dates are local-calendar days.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Reads "YYYY-MM-DD"; nullopt for any other shape or for a day the month does not have
// ("2025-02-29"), which is refused rather than rolled over into the next month.
std::optional<CivilDate> parse_civil_date(std::string_view text);

// As parse_civil_date, but throws std::invalid_argument naming `what` when the text is no date.
CivilDate require_civil_date(std::string_view text, std::string_view what);

// A tax year runs from 1 March to the end of February, so January and February belong to the
// year that started in the previous calendar year.
int tax_year_start(const CivilDate& date);

// "YYYY/YYYY+1" for the tax year that starts in `start_year`.
std::string tax_year_key(int start_year);

// The start year of a key "YYYY/YYYY+1"; nullopt for text of any other form.
std::optional<int> parse_tax_year_key(std::string_view key);

}  // namespace quor::finance
