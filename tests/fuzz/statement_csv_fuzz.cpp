// libFuzzer target: any bytes as a bank statement file, read with every bank's profile and
// with Generic, down to the review rows the page receives as JSON; and read as the import
// command reads it, its layout recognised by its rows.
#include "core/platform/civil_date.h"
#include "core/review/review_json.h"
#include "core/statements/bank_profiles.h"
#include "core/statements/statement_csv.h"
#include "core/statements/statement_json.h"
#include "core/statements/statement_layout.h"
#include "core/statements/statement_rows.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

std::vector<quor::ImportReviewRow> review(const quor::ParsedCsv& csv,
                                          const quor::CsvColumnMapping& mapping,
                                          const quor::BankProfile* bank) {
  std::vector<quor::ImportReviewRow> rows = quor::statement_review_rows(csv.rows, mapping, bank, 1);
  // One row per record, and one more for each fee beside an amount.
  require(rows.size() >= csv.rows.size() && rows.size() <= 2 * csv.rows.size());
  for (const quor::ImportReviewRow& row : rows) {
    require(std::isfinite(row.amount) && row.amount >= 0);
    require(row.type == "income" || row.type == "expense");
    require(row.date.empty() || quor::parse_civil_date(row.date).has_value());
    require(!row.selected || (!row.date.empty() && row.amount != 0));
    require(!row.is_fee || row.type == "expense");
    // An amount that was not read is shown as the file wrote it, and never chosen for the user.
    require(row.amount_text.empty() || (row.amount == 0 && !row.selected));
  }
  return rows;
}

std::vector<quor::ImportReviewRow> read_as(const quor::ParsedCsv& csv,
                                           const quor::BankProfile* bank) {
  return review(csv, quor::map_statement_columns(csv.headers, bank).mapping, bank);
}

// The bytes as text, or nullopt when the import refuses their encoding.
std::optional<std::string> decoded(const std::uint8_t* data, std::size_t size) {
  try {
    return quor::decode_statement_text(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::string> decoded_text = decoded(data, size);
  if (!decoded_text) return 0;
  const std::string& text = *decoded_text;
  const quor::ParsedCsv csv = quor::parse_csv_text(quor::trim_to_header_row(text));
  require(csv.delimiter == ',' || csv.delimiter == ';' || csv.delimiter == '\t');
  for (const quor::BankProfile& profile : quor::BANK_PROFILES) read_as(csv, &profile);
  // The texts are the same whatever the bank: what the page receives is written once, and
  // dump() throws (the run fails) on text that is not UTF-8.
  std::vector<quor::ImportReviewRow> rows = read_as(csv, nullptr);
  quor::parsed_statement_json(csv, quor::map_statement_columns(csv.headers, nullptr)).dump();
  quor::review_rows_json(rows).dump();

  const quor::StatementLayout layout = quor::read_statement_layout(text, nullptr);
  const quor::CsvColumnMapping& mapping = layout.mapping.mapping;
  for (int column : {mapping.date, mapping.description, mapping.amount, mapping.type})
    require(column < static_cast<int>(layout.csv.headers.size()));
  review(layout.csv, mapping, layout.mapping.profile);
  quor::parsed_statement_json(layout.csv, layout.mapping).dump();
  return 0;
}
