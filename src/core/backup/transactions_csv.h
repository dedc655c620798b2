#pragma once

#include "core/platform/file_io.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The transaction CSV file: UTF-8 without a byte-order mark, lines joined by a single LF with
// none after the last, fields joined by commas. The header is exactly
// date,description,amount,type,category,account; then one line per transaction, by date.

// Which transactions an export holds; each field narrows it only when present.
struct TransactionCsvFilter {
  std::optional<std::string> from_date;  // date >= from_date
  std::optional<std::string> to_date;    // date <= to_date
  std::optional<std::int64_t> account_id;
  std::optional<std::string> type;
};

// A field as written: in double quotes with every inner quote doubled when it holds a comma, a
// double quote, a line feed or a carriage return (a spreadsheet breaks the row at a lone CR
// too), otherwise unchanged.
std::string csv_field(std::string_view text);

// Fields joined into one line, without its line break.
std::string csv_line(const std::vector<std::string>& fields);

// Writes the CSV text of the transactions the filter selects: the signed amount as JavaScript
// writes numbers (-30, 12.5, 1234.56), an absent category and the name of a missing card as
// empty fields.
void write_transactions_csv(Connection& db, const TransactionCsvFilter& filter, FileWriter& out);

// Writes the CSV to `file` (replacing it only once it is whole) inside one read transaction.
// Throws "Couldn't write <file>: <reason>" or the database's failure.
void export_transactions_csv(Connection& db, const TransactionCsvFilter& filter,
                             const std::filesystem::path& file);

}  // namespace quor
