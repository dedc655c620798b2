#pragma once

#include "core/platform/civil_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor::finance {

// A tax year runs from 1 March to the end of February, so January and February belong to the
// year that started in the previous calendar year.
int tax_year_start(const CivilDate& date);

// 1 March of `start_year` and the last day of February after it: the tax year's first and last
// day.
CivilDate tax_year_first_day(int start_year);
CivilDate tax_year_last_day(int start_year);

// "YYYY/YYYY+1" for the tax year that starts in `start_year`.
std::string tax_year_key(int start_year);

// The start year of a key "YYYY/YYYY+1"; nullopt for text of any other form.
std::optional<int> parse_tax_year_key(std::string_view key);

}  // namespace quor::finance
