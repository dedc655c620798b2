#include "core/statements/statement_layout.h"

#include "core/platform/unicode_text.h"
#include "core/review/phrase_match.h"

#include <algorithm>
#include <array>

namespace quor {
namespace {

// Standard Bank's headerless export: HIST records of a transaction each, the record type, the
// date as YYYYMMDD, a blank cell, the signed amount, what kind of transaction it was ("POS
// PURCHASE"), with whom ("PICK N PAY"), then references and the balance. Around them stand
// lines of the account's details and balances: "ACC-NO", and OPEN and CLOSE, which carry their
// record type first or in the third field.
constexpr std::string_view kHistoryRecord = "HIST";
constexpr std::array<std::string_view, 2> kBalanceRecords = {"OPEN", "CLOSE"};
constexpr std::string_view kAccountRecord = "ACC-NO";
constexpr std::size_t kRecordDate = 1;
constexpr std::size_t kRecordAmount = 3;
constexpr std::size_t kRecordKind = 4;
constexpr std::size_t kRecordParty = 5;

constexpr std::array<std::string_view, 6> kDirectionWords = {"dr", "cr",    "d",
                                                             "c",  "debit", "credit"};

std::string field(const std::vector<std::string>& fields, std::size_t at) {
  return at < fields.size() ? trim_blanks(fields[at]) : std::string();
}

bool is_eight_digits(const std::string& text) {
  return text.size() == 8 && std::all_of(text.begin(), text.end(), is_ascii_digit);
}

bool is_history_record(const std::vector<std::string>& fields) {
  return fields.size() > kRecordKind && field(fields, 0) == kHistoryRecord &&
         is_eight_digits(field(fields, kRecordDate));
}

// A line of the export that is no transaction: the account's details, an opening or closing
// balance.
bool is_account_line(const std::vector<std::string>& fields) {
  if (field(fields, 0) == kAccountRecord) return true;
  auto is_balance = [](const std::string& type) {
    return std::find(kBalanceRecords.begin(), kBalanceRecords.end(), type) != kBalanceRecords.end();
  };
  return is_balance(field(fields, 0)) || is_balance(field(fields, 2));
}

// The file is the headerless export when it holds a HIST record and such records and the
// account's lines make at least half of its lines, the first included: a statement of one
// transaction is told as surely as one of a hundred, and a HIST row among ordinary records
// turns nothing.
bool is_headerless_export(const ParsedCsv& csv) {
  std::ptrdiff_t history = 0, known = 0;
  auto count = [&](const std::vector<std::string>& record) {
    const bool is_history = is_history_record(record);
    history += is_history;
    known += is_history || is_account_line(record);
  };
  count(csv.headers);
  for (const std::vector<std::string>& row : csv.rows) count(row);
  return history > 0 && 2 * known >= std::ptrdiff_t(csv.rows.size() + 1);
}

// The transaction's description: its kind and, when it names one, the other party, as the
// category guess needs it ("POS PURCHASE PICK N PAY").
std::string history_description(const std::vector<std::string>& record) {
  std::string description = field(record, kRecordKind);
  const std::string party = field(record, kRecordParty);
  if (std::any_of(party.begin(), party.end(), is_ascii_letter))
    description += (description.empty() ? "" : " ") + party;
  return description;
}

// The HIST records laid out under made-up headers "Date", "Description" and "Amount".
StatementLayout headerless_layout(const ParsedCsv& csv) {
  ParsedCsv laid;
  laid.delimiter = csv.delimiter;
  laid.headers = {"Date", "Description", "Amount"};
  auto keep = [&](const std::vector<std::string>& record) {
    if (!is_history_record(record)) return;
    laid.rows.push_back(
        {field(record, kRecordDate), history_description(record), field(record, kRecordAmount)});
  };
  keep(csv.headers);
  for (const std::vector<std::string>& row : csv.rows) keep(row);
  const CsvColumnMapping mapping{.date = 0, .description = 1, .amount = 2};
  return {std::move(laid), {require_bank_profile("standard-bank"), mapping}};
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
  if (is_headerless_export(csv)) return headerless_layout(csv);
  StatementMapping mapping = map_statement_columns(csv.headers, chosen);
  map_direction_column(csv, mapping.mapping);
  return {std::move(csv), mapping};
}

}  // namespace quor
