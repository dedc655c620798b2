#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quor {

// Amounts as bank statements and the spreadsheets they pass through write them. A cell is read
// whole or not at all: what cannot be read is never cut to the part that can.
//
// - Signs: a trailing "Cr" (credit) or "Dr" (debit, negative), in any case, decides; without
//   one, brackets, or a minus ("-", the en dash "–" or "−") before or after the number, make it
//   negative; brackets with a minus inside or before them are one negative, not two. "R" may
//   stand before or after the sign; a cell of nothing but a dash is empty (a spreadsheet's
//   zero).
// - Thousands: groups of three after a first group of one to three digits, between them a
//   blank, a no-break, thin or narrow no-break space, an apostrophe ("1'234.56", "1’234.56"),
//   or the one of "." and "," that is not the decimal mark.
// - The decimal mark: with both "." and ",", the later one; a mark that stands more than once
//   groups thousands; a single mark after blank-grouped thousands, or followed by one, two, or
//   four and more digits, or after a whole part that cannot be a first group ("0,500",
//   "1234.500"), is the decimal mark. A single mark followed by exactly three digits after one
//   to three digits ("12.500", "12,500") could be either: the statement's own other cells decide
//   (decimal_mark_of), and when they cannot, the cell is not read.
// - An amount beyond the largest amount (1e12) is not read.

// The decimal mark a statement's cells show: none shown, ".", ",", or both (the cells disagree).
enum class DecimalMark { unknown, point, comma, conflicting };

struct StatementAmount {
  enum class Kind { empty, number, unread };
  Kind kind = Kind::empty;
  double value = 0;       // signed, rounded to cents; 0 unless a number
  bool negative = false;  // the sign the cell shows, also when its number is not read
};

// The mark the cell itself shows to be the decimal mark (unknown for "1250", "12,500" or
// "1 250").
DecimalMark decimal_mark_shown(std::string_view cell);

// The mark the cells agree on: point or comma when some show it and none the other, unknown
// when none shows one, conflicting when they disagree.
DecimalMark decimal_mark_of(std::span<const std::string_view> cells);

// The cell read by the rules above, `column` deciding a mark that could be either (a point or
// a comma only; unknown or conflicting leave such a cell unread).
StatementAmount read_statement_amount(std::string_view cell, DecimalMark column);

}  // namespace quor
