#pragma once

#include "core/platform/civil_date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The receipt parser: the text that text recognition read from one receipt becomes a store
// name, a date, priced items, a total and the VAT. Tuned to South African till slips: rand
// amounts with an optional "R", 15 % VAT included in the prices. Pure functions; "today" is a
// parameter, read from the clock by the command layer.

inline constexpr double RECEIPT_VAT_RATE = 0.15;

struct ReceiptItem {
  std::string description;  // never empty
  int quantity = 1;         // 1 to 99 from one line, more after merging
  double unit_price = 0;    // rounded to cents
  double total = 0;         // rounded to cents
  // Why its price may be misread, when its receipt's items do not add up to the total read
  // from the slip (or no total was read to check them by); empty when they do.
  std::string doubt = "";

  bool operator==(const ReceiptItem&) const = default;
};

struct ParsedReceipt {
  std::string store_name;  // empty when none
  std::string date;        // "YYYY-MM-DD", or empty
  std::vector<ReceiptItem> items;
  double total = 0;
  double subtotal = 0;
  double vat = 0;
  double confidence = 0;  // the recognition engine's mean, 0 to 100, passed through
  std::string raw_text;   // the recognised text, unchanged
  // Why the reading may be wrong, as the user reads them: the items and the total disagree, no
  // total was read, a total or VAT line's amount could not be read. Empty when none.
  std::vector<std::string> doubts;
};

struct ReceiptVat {
  double subtotal = 0;
  double vat = 0;

  bool operator==(const ReceiptVat&) const = default;
};

// The text split at line feeds, each line trimmed, the empty ones dropped: the lines the rules
// below read.
std::vector<std::string> receipt_lines(std::string_view text);

// The text with the prices that text recognition split closed up, so that the rules below read
// them: one blank before or after a decimal mark ("R347 .94", "R208. 43") or a doubled mark
// ("R79..99") between digits, when two digits follow and end the number; and the "-", "=",
// "~" or blank that the small point of a slip's price was read as, right after an "R" and its
// digits ("R119-99", "R79=99", "R99 97").
std::string join_split_prices(std::string_view text);

// The receipt read from the text with its split prices joined; `raw_text` keeps the text as
// recognised. The slip's purchase ends at its first total line (read_receipt_totals): no line
// from there on is an item, so the VAT, card and change lines below it never are. The total is
// the one read from the slip, else the items' sum. Every item carries a doubt, and the receipt
// its doubts, when the items' sum differs from the total read by a cent or more, or no total was
// read; a total or VAT line whose amount could not be read adds a doubt of its own.
ParsedReceipt parse_receipt_text(std::string_view text, double confidence, const CivilDate& today);

// The first of the first six lines that reads as a store's name; empty when none does.
std::string detect_store_name(const std::vector<std::string>& lines);

// The first date a line holds, "YYYY-MM-DD": day/month/year, year/month/day, day month-name
// year or month-name day year, with "/", "-" or "." between numbers. A day the calendar lacks,
// or a year outside today's year - 10 to today's year + 1, is passed over and the search goes
// on. Empty when no line holds one.
std::string detect_receipt_date(const std::vector<std::string>& lines, const CivilDate& today);

// The priced lines before `end` as items, each described by its own text and the unpriced
// lines above it; items of the same description (any case) and unit price merged into the
// first, quantities and totals added. A line that reads as a total or VAT line, its first word
// misread or not (line_label), is never an item.
std::vector<ReceiptItem> extract_line_items(const std::vector<std::string>& lines,
                                            std::size_t end = std::size_t(-1));

// The amount the line names as the total, due or payable amount (a sub total passed over); 0
// when it names none.
double total_on_line(std::string_view line);

// The amount of the line's VAT ("VAT 15% R27.19"); nullopt when it names none.
std::optional<double> vat_on_line(std::string_view line);

// The amount of the last line that names a total, due or payable amount; 0 when none does.
double detect_receipt_total(const std::vector<std::string>& lines);

// The VAT of the first VAT line, or 15 % VAT taken out of the total when there is none.
ReceiptVat detect_receipt_vat(const std::vector<std::string>& lines, double total);

// The VAT read (0 for none), or 15 % VAT taken out of the total when it is 0; the subtotal the
// total less the VAT, 0 without a total.
ReceiptVat vat_of_total(double vat, double total);

// What the slip's lines say of its totals.
struct ReceiptTotals {
  double total = 0;           // detect_receipt_total, else a misread total line's; 0 for none
  std::size_t items_end = 0;  // the first line that reads as a total line, else the line count
  std::optional<double> vat;  // the first VAT line's, else a misread VAT line's
  std::vector<std::string> unread_lines;  // total or VAT lines with an amount that did not read
};
ReceiptTotals read_receipt_totals(const std::vector<std::string>& lines);

}  // namespace quor
