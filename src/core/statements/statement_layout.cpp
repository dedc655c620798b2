#include "core/statements/statement_layout.h"

#include "core/platform/unicode_text.h"
#include "core/review/phrase_match.h"

#include <algorithm>
#include <array>

namespace quor {
namespace {

// Standard Bank's headerless export: the record type, the date as YYYYMMDD, a blank cell, the
// signed amount, the description, then references and the balance.
constexpr std::string_view kHistoryRecord = "HIST";
constexpr std::array<std::string_view, 3> kBalanceRecords = {"HIST", "OPEN", "CLOSE"};
constexpr int kRecordDate = 1;
constexpr int kRecordAmount = 3;
constexpr int kRecordDescription = 4;

constexpr std::array<std::string_view, 6> kDirectionWords = {"dr", "cr",    "d",
                                                             "c",  "debit", "credit"};

std::string record_type(const std::vector<std::string>& fields) {
  return fields.empty() ? std::string() : trim_blanks(fields[0]);
}

bool is_eight_digits(const std::string& text) {
  return text.size() == 8 && std::all_of(text.begin(), text.end(), is_ascii_digit);
}

// A HIST, OPEN or CLOSE record with its date where the layout puts it.
bool is_balance_record(const std::vector<std::string>& fields) {
  const std::string type = record_type(fields);
  return fields.size() > kRecordDescription &&
         std::find(kBalanceRecords.begin(), kBalanceRecords.end(), type) != kBalanceRecords.end() &&
         is_eight_digits(trim_blanks(fields[kRecordDate]));
}

// The file is the headerless export when at least half of its records, the first line
// included, are such records, one of them a HIST: a line of account details above them does not
// hide it.
bool is_headerless_export(const ParsedCsv& csv) {
  const bool first_fits = is_balance_record(csv.headers);
  const auto fitting =
      std::count_if(csv.rows.begin(), csv.rows.end(), is_balance_record) + (first_fits ? 1 : 0);
  auto is_history = [](const std::vector<std::string>& record) {
    return is_balance_record(record) && record_type(record) == kHistoryRecord;
  };
  const bool any_history =
      is_history(csv.headers) || std::any_of(csv.rows.begin(), csv.rows.end(), is_history);
  return any_history && 2 * fitting >= std::ptrdiff_t(csv.rows.size() + 1);
}

StatementLayout headerless_layout(ParsedCsv csv) {
  std::vector<std::vector<std::string>> history;
  std::size_t columns = 0;
  auto keep = [&](std::vector<std::string>& record) {
    if (!is_balance_record(record) || record_type(record) != kHistoryRecord) return;
    columns = std::max(columns, record.size());
    history.push_back(std::move(record));
  };
  keep(csv.headers);
  for (std::vector<std::string>& row : csv.rows) keep(row);
  csv.headers.assign(columns, "");
  csv.headers[kRecordDate] = "Date";
  csv.headers[kRecordAmount] = "Amount";
  csv.headers[kRecordDescription] = "Description";
  csv.rows = std::move(history);
  CsvColumnMapping mapping;
  mapping.date = kRecordDate;
  mapping.amount = kRecordAmount;
  mapping.description = kRecordDescription;
  return {std::move(csv), {require_bank_profile("standard-bank"), mapping}};
}

bool is_direction_column(const std::vector<std::vector<std::string>>& rows, int column) {
  bool filled = false;
  for (const std::vector<std::string>& row : rows) {
    if (static_cast<std::size_t>(column) >= row.size()) continue;
    const std::string word = lower_case(trim_blanks(row[static_cast<std::size_t>(column)]));
    if (word.empty()) continue;
    if (std::find(kDirectionWords.begin(), kDirectionWords.end(), word) == kDirectionWords.end())
      return false;
    filled = true;
  }
  return filled;
}

void map_direction_column(const ParsedCsv& csv, CsvColumnMapping& mapping) {
  if (mapping.is_dual_column || mapping.type >= 0) return;
  for (int column = 0; column < static_cast<int>(csv.headers.size()); ++column) {
    if (column == mapping.date || column == mapping.description) continue;
    if (!is_direction_column(csv.rows, column)) continue;
    mapping.type = column;
    if (mapping.amount == column) mapping.amount = -1;
    return;
  }
}

}  // namespace

StatementLayout read_statement_layout(std::string_view text, const BankProfile* chosen) {
  ParsedCsv csv = parse_csv_text(trim_to_header_row(text));
  if (is_headerless_export(csv)) return headerless_layout(std::move(csv));
  StatementMapping mapping = map_statement_columns(csv.headers, chosen);
  map_direction_column(csv, mapping.mapping);
  return {std::move(csv), mapping};
}

}  // namespace quor
