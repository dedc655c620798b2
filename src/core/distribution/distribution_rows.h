#pragma once

// The destination rows that the distribute and windfall dialogs share: how a row's share of
// the base (the source card's balance, or the amount received) is read, the figures the
// dialogs show while the user types, and the checks a save makes before it writes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

enum class ShareMode { percent, amount };

// One destination line: the card (none until chosen), how `value` reads, and the value as typed
// (an empty field counts 0).
struct DistributionRow {
  std::optional<std::int64_t> account_id;
  ShareMode mode = ShareMode::percent;
  std::string value;
};

// A total of percentages is compared with 100 allowing this much, so shares that add up
// exactly are never refused for the last bit of a double: 30.01 and 70.01 of a balance of
// 100.02 are 30.004... % and 69.995... %, which add up to 100.00000000000001.
inline constexpr double kPercentTolerance = 1e-6;

bool above_hundred(double total_percent);
bool at_least_hundred(double total_percent);

// A total or remaining share in the dialogs' sentences: rounded to a whole number (halves
// upward) and written as every figure is ("1 050%").
std::string whole_percent(double percent);

// The row's value as the core reads typed numbers (core/money/money_text.h): a percentage as a
// number, an amount as a typed amount. 0 for an empty field, NaN for a text that is no number,
// and infinity for an amount beyond the largest amount, which the checks refuse as too large.
double row_value(const DistributionRow& row);

// A percent row's value; an amount row's share of the base in per cent, at most 100, and 0 when
// the base is not above 0.
double distribution_percent(ShareMode mode, double value, double base);
// An amount row's value; a percent row's value / 100 × base.
double distribution_amount(ShareMode mode, double value, double base);

// What each row moves, in whole cents, in the rows' order: its share rounded half away from
// zero (round_cents), 0 for a share that is not above 0 or no number. While the shares add up
// to 100 % or less, what leaves the base is never more than the base (a share that would take
// more than is left takes what is left), and when they add up to 100 % the last share worth
// above 0 takes what rounding left, so that the base moves whole: 1 000,01 at 50/50 moves 500,00
// and 500,01, 999,99 in quarters moves 3 × 250,00 and 249,99. Below 100 % a cent that rounding
// leaves stays on the source. Above 100 % nothing can be written and each share is only rounded.
std::vector<double> share_legs(const std::vector<DistributionRow>& rows, double base);

struct RowFigures {
  double percent = 0;
  // The row's leg as share_legs gives it: what the save writes for it.
  double amount = 0;
  // Has a card and a share above 0 %.
  bool valid = false;
};

// What the dialogs show while the user types. Sums run over every row, also rows without a
// card; a value that is no number counts 0 here (the save refuses it).
struct DistributionFigures {
  double total_percent = 0;
  double remaining_percent = 0;
  double total_moved = 0;
  std::vector<RowFigures> rows;
  // Above 100 %: the warning, the meter marked over, the percent rows' mode buttons locked.
  bool over = false;
  // 100 % or more: no further destination.
  bool full = false;
  // At least one valid row, 0 < total % <= 100, and no card twice among the valid rows; the
  // dialog adds its own conditions on the source.
  bool rows_ready = false;
};

// Whether a save writes the row: it has a card, and not `left_out` (the card a windfall landed
// in, whose rows are dropped).
bool takes_part(const DistributionRow& row, std::optional<std::int64_t> left_out = std::nullopt);
std::vector<DistributionRow> rows_taking_part(const std::vector<DistributionRow>& rows,
                                              std::optional<std::int64_t> left_out = std::nullopt);

// `source_found` false moves nothing (total moved 0). The rows that take part show the legs the
// save writes; the others only their share rounded to cents.
DistributionFigures distribution_figures(const std::vector<DistributionRow>& rows, double base,
                                         bool source_found,
                                         std::optional<std::int64_t> left_out = std::nullopt);

// Checks 3 to 8 of a save on the rows that take part in it (those with a card, and for a
// windfall not on the card the money landed in), in order: the first failure's text, or none.
// `no_destination` and `amount_too_large` are the texts of checks 3 and 7, which differ
// between the dialogs.
std::optional<std::string> check_distribution_rows(const std::vector<DistributionRow>& rows,
                                                   double base, const char* no_destination,
                                                   const char* amount_too_large);

}  // namespace quor
