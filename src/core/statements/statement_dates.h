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

// Which comes first in a date whose format puts the day before the month in numbers
// ("DD/MM/YYYY", "DD/MM/YY"): banks write the day first, a spreadsheet set to US order
// rewrites the dates it opened month first ("3/14/2026"). Unsettled: the column holds dates of
// both orders.
enum class DayMonthOrder { day_first, month_first, unsettled };

// The date a statement cell holds, read by the first of `formats`, then of
// GENERIC_DATE_FORMATS, that fits it. In a format YYYY is four digits, YY two (the year 20YY),
// MM and DD one or two (two between digits, as in YYYYMMDD), MMM a month's first three letters
// (or the Afrikaans "Mrt", "Mei", "Okt", "Des") and MMMM its whole English name, in any case; other
// characters stand for themselves. The cell is trimmed, and a time after the date (after white
// space or a "T") is ignored. A day the calendar lacks ("31/04/2026") is no date.
// With `order` month_first the day and month of a day-month format are read the other way
// round; unsettled reads a cell that only one order can read by that order, and one that both
// read as different days ("3/4/2026") as no date.
std::optional<CivilDate> read_statement_date(std::string_view cell,
                                             std::span<const std::string_view> formats,
                                             DayMonthOrder order = DayMonthOrder::day_first);

// The order a date column's cells show: month_first when some cell can only be read month first
// ("3/14/2026") and none only day first ("14/3/2026"); unsettled when both kinds stand in it;
// day_first otherwise.
DayMonthOrder day_month_order_of(std::span<const std::string_view> cells,
                                 std::span<const std::string_view> formats);

}  // namespace quor
