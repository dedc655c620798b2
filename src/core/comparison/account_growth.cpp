/*
 * Typed slots are turned into numbers once, then projected over each period in turn, giving one
 * row of values and gains per period. The row whose years equal the requested horizon also
 * supplies the overall best slots and, with two or more slots, the explanation of the winner.
 * Slots are known throughout by their index in the input, so labels, values, gains and figures
 * must keep the same order. Bad arguments throw before any projection; a result that is not finite
 * discards the whole projection.
 */
#include "core/comparison/account_growth.h"

#include "core/calculators/typed_fields.h"
#include "core/reference/reference_lists.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace quor::tools {
namespace {

struct SlotFigures {
  double balance = 0;
  double rate = 0;
  double contribution = 0;
  std::string_view mode;
  finance::Compounding frequency = finance::Compounding::monthly;
};

// A figure the projection reads as 0 when it is blank or unreadable: a slot being typed into
// still takes part.
double figure(const std::string& text) {
  return number_or_zero(text).value_or(0);
}

// The mode is a view of the slot's own text, so the slots must outlive the figures made from them.
SlotFigures read_slot(const GrowthSlot& slot) {
  return {figure(slot.balance), figure(slot.rate), figure(slot.contribution), slot.interest_type,
          finance::parse_compounding(slot.freq)};
}

// Ties are found by exact equality with the maximum: 100, 0, 100 gives indexes 0 and 2. No slots
// give an empty list.
std::vector<std::size_t> highest(const std::vector<double>& values) {
  std::vector<std::size_t> best;
  if (values.empty()) return best;
  double top = *std::max_element(values.begin(), values.end());
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == top) best.push_back(i);
  return best;
}

GrowthRow project_row(const std::vector<SlotFigures>& slots,
                      const finance::ProjectionPeriod& period) {
  GrowthRow row{period.label, period.years, {}, {}, {}};
  for (const SlotFigures& slot : slots) {
    double value =
        finance::project_growth(slot.balance, slot.rate, period.years, slot.mode, slot.frequency,
                                contribution_per_period(slot.contribution, slot.frequency));
    row.values.push_back(value);
    row.gains.push_back(value - slot.balance);
  }
  row.best = highest(row.values);
  return row;
}

GrowthSide side(const GrowthRow& row, const std::vector<SlotFigures>& slots, std::size_t slot) {
  return {slot,
          row.values[slot],
          row.gains[slot],
          slots[slot].rate,
          slots[slot].balance,
          slots[slot].contribution};
}

// Needs at least two slots, since it reads the first two places of the ranking; the caller checks
// this.
GrowthWhy explain(const GrowthRow& row, const std::vector<SlotFigures>& slots) {
  std::vector<std::size_t> order(slots.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes rather than values, so each figure can still be looked up by slot. Being stable,
  // it ranks 100, 0, 100 as 0, 2, 1.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t x, std::size_t y) { return row.values[x] > row.values[y]; });
  GrowthWhy why;
  why.best = side(row, slots, order[0]);
  why.second = side(row, slots, order[1]);
  why.difference = why.best.value - why.second.value;
  if (why.second.value > 0) why.percent = why.difference / why.second.value * 100;
  why.rate_difference = why.best.rate - why.second.rate;
  why.gain_difference = why.best.gain - why.second.gain;
  return why;
}

bool finite(const GrowthProjection& projection) {
  for (const GrowthRow& row : projection.rows)
    for (std::size_t i = 0; i < row.values.size(); ++i)
      if (!all_finite(row.values[i], row.gains[i])) return false;
  return true;
}

}  // namespace

double contribution_per_period(double monthly, finance::Compounding frequency) {
  // A monthly 100 becomes 100 a period when monthly, 1200 when annual and about 3.29 when daily,
  // so a year adds 1200 in each case.
  return monthly * 12 / finance::periods_per_year(frequency);
}

bool is_growth_horizon(double years) {
  return years == 1 || years == 5 || years == 10;
}

std::optional<GrowthProjection> growth_projection(const std::vector<GrowthSlot>& slots,
                                                  double horizon_years) {
  if (slots.size() > kMaxGrowthSlots)
    throw std::invalid_argument("At most 4 cards can be compared");
  if (!is_growth_horizon(horizon_years))
    throw std::invalid_argument("The projection horizon must be 1, 5 or 10 years");
  std::vector<SlotFigures> figures;
  for (const GrowthSlot& slot : slots) figures.push_back(read_slot(slot));
  GrowthProjection projection;
  for (const GrowthSlot& slot : slots) {
    std::string label = title_case(slot.name);
    projection.labels.push_back(label.empty() ? "Untitled" : label);
  }
  for (const finance::ProjectionPeriod& period : finance::PROJECTION_PERIODS) {
    projection.rows.push_back(project_row(figures, period));
    // Exact comparison works because the horizon was already limited to 1, 5 or 10, which a double
    // holds exactly.
    if (period.years == horizon_years) {
      projection.best = projection.rows.back().best;
      if (figures.size() >= 2) projection.why = explain(projection.rows.back(), figures);
    }
  }
  // Every row is checked, so an overflow at ten years also refuses a projection whose selected
  // horizon is one year.
  if (!finite(projection)) return std::nullopt;
  return projection;
}

}  // namespace quor::tools
