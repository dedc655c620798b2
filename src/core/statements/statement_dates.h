#pragma once

#include "core/platform/civil_date.h"

#include <optional>
#include <span>
#include <string_view>

namespace quor {

// The dates a bank's statement may write, tried after its own formats: YYYY-MM-DD, YYYY/MM/DD,
// YYYYMMDD, DD/MM/YYYY, DD/MM/YY, DD MMM YYYY, DD MMMM YYYY, DD MMM YY, DD-MMM-YYYY,
// DD-MMM-YY, DD MMMM YY.
extern const std::span<const std::string_view> GENERIC_DATE_FORMATS;

// The date a statement cell holds, read by the first of `formats`, then of
// GENERIC_DATE_FORMATS, that fits it. In a format YYYY is four digits, YY two (the year 20YY),
// MM and DD one or two (two between digits, as in YYYYMMDD), MMM a month's first three letters
// (or the Afrikaans "Mrt", "Mei", "Okt", "Des") and MMMM its whole English name, in any case; other
// characters stand for themselves. The cell is trimmed, and a time after the date (after white
// space or a "T") is ignored. A day the calendar lacks ("31/04/2026") is no date.
std::optional<CivilDate> read_statement_date(std::string_view cell,
                                             std::span<const std::string_view> formats);

}  // namespace quor
