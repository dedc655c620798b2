/*
 * Turns plain amounts and dates into what a budget is drawn with: a meter's width and state, the
 * points of a sparkline, and the month columns. Nothing is stored between calls. Numbers become
 * text through to_chars, which ignores the locale, so a decimal comma can't slip into the
 * comma-separated points.
 */
#include "core/budgets/budget_figures.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quor {
namespace {

// The shortest text that reads back as the same number, as the web view writes numbers.
std::string number_text(double value) {
  // The shortest form of a double takes at most 24 characters, so 32 suffice. to_chars writes no
  // terminator; the length comes from written.ptr.
  std::array<char, 32> buffer{};
  const std::to_chars_result written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), written.ptr);
}

constexpr std::array<std::string_view, 12> kMonthLabels = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

BudgetMeter budget_meter_state(double spent, double limit) {
  BudgetMeter meter;
  meter.pct = limit > 0 ? std::min(100.0, spent / limit * 100) : 0;
  if (spent > limit)
    meter.state = MeterState::over;
  else if (limit > 0 && spent / limit >= 0.8)
    meter.state = MeterState::near;
  return meter;
}

std::optional<std::string_view> meter_state_name(MeterState state) {
  switch (state) {
    case MeterState::over:
      return "over";
    case MeterState::near:
      return "near";
    case MeterState::none:
      break;
  }
  return std::nullopt;
}

std::string sparkline_points(const std::vector<double>& values, double width, double height) {
  // Starting at 1 keeps the division below defined when all values are 0.
  double top = 1;
  for (double value : values) top = std::max(top, value);
  // A single value would give 0 steps; at least 1 keeps x at 0 instead of dividing by zero.
  const double steps = std::max(1.0, static_cast<double>(values.size()) - 1);
  const double step = width / steps;
  std::string points;
  for (std::size_t j = 0; j < values.size(); ++j) {
    if (j > 0) points += ' ';
    // SVG's y grows downwards, so the height is subtracted from: 10 with a top of 40 in a height
    // of 24 gives 24 - 6 = 18.
    points += number_text(static_cast<double>(j) * step) + ',' +
              number_text(height - values[j] / top * height);
  }
  return points;
}

std::vector<MonthColumn> last_months(const CivilDate& today, int count) {
  std::vector<MonthColumn> months;
  int year = today.year;
  // May fall below 1 and is then carried back by whole years: February 2025 with count 6 gives -3,
  // which becomes September 2024.
  int month = today.month - count + 1;
  while (month < 1) {
    month += 12;
    --year;
  }
  for (int i = 0; i < count; ++i) {
    // The first day's date text begins with the month's key.
    months.push_back({format_civil_date({year, month, 1}).substr(0, 7),
                      std::string(kMonthLabels[static_cast<std::size_t>(month - 1)])});
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return months;
}

}  // namespace quor
