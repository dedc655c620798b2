/*
 * Works out what each destination row takes of a base amount, for display and for saving.
 * row_value reads the typed text, distribution_percent and distribution_amount convert between the
 * two modes, and share_legs turns the rows into cents that fit the base. distribution_figures
 * shows those legs with totals, counting unreadable values as 0, while check_distribution_rows
 * refuses such values. Nothing is kept between calls, so a save can repeat the calculation from
 * the same rows and base.
 */
#include "core/distribution/distribution_rows.h"

#include "core/distribution/distribution_texts.h"
#include "core/money/cents.h"
#include "core/money/money_format.h"
#include "core/money/money_text.h"
#include "core/platform/js_number.h"
#include "core/platform/unicode_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>

namespace quor {
namespace texts = distribution_texts;

bool above_hundred(double total_percent) {
  return total_percent > 100 + kPercentTolerance;
}

bool at_least_hundred(double total_percent) {
  return total_percent >= 100 - kPercentTolerance;
}

std::string whole_percent(double percent) {
  return format_number(js_round(percent), 0, 0) + "%";
}

double row_value(const DistributionRow& row) {
  constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
  // Settled before either parser runs, so an empty field is 0 in both modes and passes the checks
  // on values.
  if (trim_blanks(row.value).empty()) return 0;
  if (row.mode == ShareMode::percent) return parse_number(row.value).value_or(kNotANumber);
  MoneyText typed = read_money_text(row.value);
  if (typed.kind == MoneyText::Kind::too_large) return std::numeric_limits<double>::infinity();
  return typed.kind == MoneyText::Kind::number ? typed.value : kNotANumber;
}

double distribution_percent(ShareMode mode, double value, double base) {
  if (mode == ShareMode::percent) return value;
  if (base <= 0) return 0;
  return std::min(100.0, value / base * 100);
}

double distribution_amount(ShareMode mode, double value, double base) {
  if (mode == ShareMode::amount) return value;
  return value / 100 * base;
}

bool takes_part(const DistributionRow& row, std::optional<std::int64_t> left_out) {
  // The card is tested first because an empty account_id also differs from a given left_out. With
  // no left_out, a row that has a card takes part.
  return row.account_id && row.account_id != left_out;
}

std::vector<DistributionRow> rows_taking_part(const std::vector<DistributionRow>& rows,
                                              std::optional<std::int64_t> left_out) {
  std::vector<DistributionRow> kept;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept),
               [&](const DistributionRow& row) { return takes_part(row, left_out); });
  return kept;
}

namespace {

// The row's share of the base rounded to cents, or 0 when it is not above 0 or no number.
double rounded_share(const DistributionRow& row, double base) {
  const double value = row_value(row);
  if (!std::isfinite(value)) return 0;
  return std::max(0.0, round_cents(distribution_amount(row.mode, value, base)));
}

}  // namespace

std::vector<double> share_legs(const std::vector<DistributionRow>& rows, double base) {
  std::vector<double> legs;
  double total_percent = 0;
  for (const DistributionRow& row : rows) {
    legs.push_back(rounded_share(row, base));
    // Rows whose leg is 0 stay out of the total, which also keeps a NaN from spreading into it.
    if (legs.back() > 0) total_percent += distribution_percent(row.mode, row_value(row), base);
  }
  if (!(base > 0) || above_hundred(total_percent)) return legs;
  double left = round_cents(base);
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    // Rounding up can ask for more than there is: eight rows of 12.5 % of 1.00 round to 0.13 each,
    // seven take 0.91, and the eighth gets the 0.09 left.
    legs[i] = std::min(legs[i], left);
    left = round_cents(left - legs[i]);
    if (legs[i] > 0) last = i;
  }
  // Rounding down leaves a rest: 10.4, 10.4 and 79.2 % of 1.00 give 0.10, 0.10 and 0.79, so the
  // last leg becomes 0.80. A 0 % row at the end is not `last` and gets nothing.
  if (last && at_least_hundred(total_percent)) legs[*last] = round_cents(legs[*last] + left);
  return legs;
}

namespace {

bool no_card_twice(const std::vector<DistributionRow>& rows,
                   const std::vector<RowFigures>& figures) {
  std::set<std::int64_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (figures[i].valid && !seen.insert(*rows[i].account_id).second) return false;
  return true;
}

}  // namespace

DistributionFigures distribution_figures(const std::vector<DistributionRow>& rows, double base,
                                         bool source_found, std::optional<std::int64_t> left_out) {
  const std::vector<double> legs = share_legs(rows_taking_part(rows, left_out), base);
  // There are legs just for the rows that take part, so the iterator moves on for those alone.
  // Both places must use the same left_out, or amounts would land on the wrong rows.
  auto next_leg = legs.begin();
  DistributionFigures out;
  bool any_valid = false;
  for (const DistributionRow& row : rows) {
    double value = row_value(row);
    if (!std::isfinite(value)) value = 0;
    double percent = distribution_percent(row.mode, value, base);
    RowFigures figures{.percent = percent,
                       .amount = takes_part(row, left_out) ? *next_leg++ : rounded_share(row, base),
                       .valid = row.account_id.has_value() && percent > 0};
    any_valid = any_valid || figures.valid;
    out.total_percent += figures.percent;
    out.total_moved += figures.amount;
    out.rows.push_back(figures);
  }
  out.total_moved = source_found ? round_cents(out.total_moved) : 0;
  out.over = above_hundred(out.total_percent);
  out.full = at_least_hundred(out.total_percent);
  // A full total gives exactly 0, so 110 % doesn't show as -10 and a total a hair under 100 leaves
  // no trace.
  out.remaining_percent = out.full ? 0 : 100 - out.total_percent;
  out.rows_ready = any_valid && out.total_percent > 0 && !out.over && no_card_twice(rows, out.rows);
  return out;
}

std::optional<std::string> check_distribution_rows(const std::vector<DistributionRow>& rows,
                                                   double base, const char* no_destination,
                                                   const char* amount_too_large) {
  if (rows.empty()) return no_destination;
  // The loops stay separate so that the order of the checks decides which text is given, not the
  // order of the rows.
  std::set<std::int64_t> seen;
  for (const DistributionRow& row : rows)
    if (!seen.insert(row.account_id.value_or(0)).second) return texts::kDestinationTwice;
  for (const DistributionRow& row : rows) {
    double value = row_value(row);
    // Infinity is not finite either, so it has to be picked out before the next test.
    if (std::isinf(value)) return std::string(kAmountTooLarge);
    if (!std::isfinite(value) || value < 0) return texts::kNegativeValue;
  }
  for (const DistributionRow& row : rows)
    if (row.mode == ShareMode::percent && row_value(row) > 100) return texts::kPercentOutOfRange;
  // The total below can't catch this, because distribution_percent stops at 100: an amount of 1500
  // on a base of 1000 counts as 100 %.
  for (const DistributionRow& row : rows)
    if (row.mode == ShareMode::amount && row_value(row) > base) return amount_too_large;
  double total = 0;
  for (const DistributionRow& row : rows)
    total += distribution_percent(row.mode, row_value(row), base);
  if (above_hundred(total))
    return "Percentages add up to " + whole_percent(total) + " - keep them at 100% or less.";
  return std::nullopt;
}

}  // namespace quor
