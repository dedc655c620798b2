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

std::string_view cell(const std::vector<std::string>& row, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= row.size()) return {};
  return row[static_cast<std::size_t>(column)];
}

std::string one_line(std::string_view text) {
  std::string line = trim_blanks(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

bool is_one_of(const std::string& word, std::span<const std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

double row_value(const std::vector<std::string>& row, const CsvColumnMapping& mapping) {
  double value = 0;
  if (mapping.is_dual_column) {
    value = std::abs(read_statement_amount(cell(row, mapping.credit))) -
            std::abs(read_statement_amount(cell(row, mapping.debit)));
  } else {
    value = read_statement_amount(cell(row, mapping.amount));
  }
  if (mapping.type < 0) return value;
  const std::string type = lower_case(trim_blanks(cell(row, mapping.type)));
  if (is_one_of(type, kDebitWords)) return -std::abs(value);
  if (is_one_of(type, kCreditWords)) return std::abs(value);
  return value;
}

std::string row_category(const std::vector<std::string>& row, const CsvColumnMapping& mapping,
                         const std::string& description) {
  if (mapping.category >= 0) {
    const std::string named = lower_case(trim_blanks(cell(row, mapping.category)));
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
  std::vector<ImportReviewRow> review;
  review.reserve(rows.size());
  for (const std::vector<std::string>& row : rows) {
    ImportReviewRow out;
    out.date_text = trim_blanks(cell(row, mapping.date));
    if (auto date = read_statement_date(out.date_text, formats))
      out.date = format_civil_date(*date);
    out.description = one_line(cell(row, mapping.description));
    out.account_id = account_id;
    const double value = row_value(row, mapping);
    const double fee = std::abs(read_statement_amount(cell(row, mapping.fee)));
    if (value != 0 || fee == 0) {
      ImportReviewRow main = out;
      main.id = static_cast<std::int64_t>(review.size());
      main.amount = std::abs(value);
      main.type = value >= 0 ? "income" : "expense";
      main.category = row_category(row, mapping, main.description);
      main.selected = !main.date.empty() && main.amount != 0;
      review.push_back(std::move(main));
    }
    if (fee == 0) continue;
    out.id = static_cast<std::int64_t>(review.size());
    if (value != 0) out.description = std::string(kFeePrefix) + out.description;
    out.amount = fee;
    out.type = "expense";
    out.category = std::string(kFeeCategory);
    out.is_fee = true;
    out.selected = !out.date.empty();
    review.push_back(std::move(out));
  }
  return review;
}

}  // namespace quor
