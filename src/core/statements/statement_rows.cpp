/*
 * Turns the cells of a parsed bank statement into the rows a user reviews before import. One pass
 * over all rows first settles the day and month order and the decimal mark; a second pass then
 * reads each row with both, since a single cell such as "12.500" can be ambiguous alone. Helpers
 * reduce the money cells to a signed value, a direction and any text that could not be read, and a
 * row gives a main row, a fee row or both.
 */
#include "core/statements/statement_rows.h"

#include "core/platform/unicode_text.h"
#include "core/reference/reference_lists.h"
#include "core/review/import_category.h"
#include "core/statements/statement_amounts.h"
#include "core/statements/statement_dates.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

constexpr std::string_view kDebitWords[] = {"debit", "dr", "d", "expense", "withdrawal"};
constexpr std::string_view kCreditWords[] = {"credit", "cr", "c", "income", "deposit"};

// Short rows and unmapped columns (negative indexes) read as empty. The view points into the row,
// so the rows must outlive it.
std::string_view cell(const std::vector<std::string>& row, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= row.size()) return {};
  return row[static_cast<std::size_t>(column)];
}

// Each break character becomes its own blank: "Salary\nMarch" gives "Salary March", while "\r\n"
// leaves two blanks.
std::string one_line(std::string_view text) {
  std::string line = trim_blanks(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

// The match is exact and the word lists are lower case, so the caller lowers and trims the word
// first.
bool is_one_of(const std::string& word, std::span<const std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The cells of one column over every row.
std::vector<std::string_view> column_cells(const std::vector<std::vector<std::string>>& rows,
                                           int column) {
  std::vector<std::string_view> cells;
  if (column < 0) return cells;
  cells.reserve(rows.size());
  for (const std::vector<std::string>& row : rows) cells.push_back(cell(row, column));
  return cells;
}

// The decimal mark the statement's money columns show, all of them together: a file writes
// its amounts one way.
DecimalMark money_decimal_mark(const std::vector<std::vector<std::string>>& rows,
                               const CsvColumnMapping& mapping) {
  // The fee column counts in both layouts, so a fee can settle how an ambiguous amount is read.
  // Unmapped columns only add empty cells.
  const int single[] = {mapping.amount, mapping.fee};
  const int dual[] = {mapping.debit, mapping.credit, mapping.fee};
  const std::span<const int> columns = mapping.is_dual_column ? std::span<const int>(dual) : single;
  std::vector<std::string_view> cells;
  for (const std::vector<std::string>& row : rows)
    for (int column : columns) cells.push_back(cell(row, column));
  return decimal_mark_of(cells);
}

// A row's signed value and which way it went, with the file's text of a cell that could not
// be read.
struct RowValue {
  // When `unread` is set, `value` is 0 and `expense` alone carries the direction.
  double value = 0;
  bool expense = false;
  std::optional<std::string> unread;
};

RowValue read_value(std::string_view text, DecimalMark mark) {
  const StatementAmount read = read_statement_amount(text, mark);
  // An empty cell passes here as 0; only text that is present but not understood counts as unread.
  if (read.kind != StatementAmount::Kind::unread) return {read.value, read.value < 0, std::nullopt};
  // The sign the cell shows still says which way the row went.
  return {0, read.negative, trim_blanks(text)};
}

RowValue row_value(const std::vector<std::string>& row, const CsvColumnMapping& mapping,
                   DecimalMark mark) {
  RowValue value;
  if (mapping.is_dual_column) {
    const RowValue credit = read_value(cell(row, mapping.credit), mark);
    const RowValue debit = read_value(cell(row, mapping.debit), mark);
    // One cell of the pair that is not read leaves the row's value unknown, not the other's.
    value.unread = debit.unread ? debit.unread : credit.unread;
    // Absolute values let a debit be written with or without a minus: "-250.00" beside an empty
    // credit gives 0 - 250 = -250.
    value.value = value.unread ? 0 : std::abs(credit.value) - std::abs(debit.value);
    // An unread debit wins even when the credit is unread too.
    value.expense = debit.unread ? true : credit.unread ? false : value.value < 0;
  } else {
    value = read_value(cell(row, mapping.amount), mark);
  }
  if (mapping.type < 0) return value;
  const std::string type = lower_case(trim_blanks(cell(row, mapping.type)));
  // The type word overrides the sign: "80.00" with "D" becomes -80, "-20" with "credit" becomes
  // 20. Any other word leaves the value as read, and unread text is kept.
  if (is_one_of(type, kDebitWords)) value = {-std::abs(value.value), true, value.unread};
  if (is_one_of(type, kCreditWords)) value = {std::abs(value.value), false, value.unread};
  return value;
}

std::string row_category(const std::vector<std::string>& row, const CsvColumnMapping& mapping,
                         const std::string& description) {
  if (mapping.category >= 0) {
    const std::string named = lower_case(trim_blanks(cell(row, mapping.category)));
    // Returns the built-in spelling, so "travel" gives "Travel"; an unknown name falls through to
    // the guess.
    for (std::string_view category : CATEGORIES)
      if (lower_case(category) == named) return std::string(category);
  }
  return guess_import_category(description);
}

constexpr std::string_view kFeePrefix = "Fee: ";
constexpr std::string_view kFeeCategory = "Bank Fees";

}  // namespace

std::vector<ImportReviewRow> statement_review_rows(
    const std::vector<std::vector<std::string>>& rows, const CsvColumnMapping& mapping,
    const BankProfile* profile, std::optional<std::int64_t> account_id) {
  std::span<const std::string_view> formats;
  if (profile != nullptr) formats = profile->date_formats;
  const DayMonthOrder order = day_month_order_of(column_cells(rows, mapping.date), formats);
  const DecimalMark mark = money_decimal_mark(rows, mapping);
  std::vector<ImportReviewRow> review;
  review.reserve(rows.size());
  for (const std::vector<std::string>& row : rows) {
    ImportReviewRow out;
    out.date_text = trim_blanks(cell(row, mapping.date));
    if (auto date = read_statement_date(out.date_text, formats, order))
      out.date = format_civil_date(*date);
    out.description = one_line(cell(row, mapping.description));
    out.account_id = account_id;
    const RowValue value = row_value(row, mapping, mark);
    const RowValue fee = read_value(cell(row, mapping.fee), mark);
    // An unread fee has the value 0, so it is tested separately to keep its row.
    const bool has_fee = fee.unread || fee.value != 0;
    // A row with neither value nor fee still yields a main row, with amount 0 and unselected, so
    // no statement row vanishes.
    const bool has_value = value.unread || value.value != 0 || !has_fee;
    if (has_value) {
      // A copy, because `out` is reused below for the fee row with the same date and account.
      ImportReviewRow main = out;
      main.id = static_cast<std::int64_t>(review.size());
      main.amount = std::abs(value.value);
      main.amount_text = value.unread.value_or("");
      main.type = value.expense ? "expense" : "income";
      main.category = row_category(row, mapping, main.description);
      main.selected = !main.date.empty() && main.amount != 0;
      review.push_back(std::move(main));
    }
    if (!has_fee) continue;
    out.id = static_cast<std::int64_t>(review.size());
    // The prefix is added only after the main row took its description and guessed its category
    // from the plain text.
    if (has_value) out.description = std::string(kFeePrefix) + out.description;
    // A fee is an expense whichever sign the file gives it.
    out.amount = std::abs(fee.value);
    out.amount_text = fee.unread.value_or("");
    out.type = "expense";
    out.category = std::string(kFeeCategory);
    out.is_fee = true;
    out.selected = !out.date.empty() && out.amount != 0;
    review.push_back(std::move(out));
  }
  return review;
}

}  // namespace quor
