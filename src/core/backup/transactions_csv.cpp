#include "core/backup/transactions_csv.h"

#include "core/backup/export_file.h"
#include "core/platform/js_number.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

namespace quor {
namespace {

const std::vector<std::string> kHeader = {"date", "description", "amount",
                                          "type", "category",    "account"};

// A stored value as the text JavaScript's String() gives it; NULL as an empty field.
std::string cell_text(const Statement& row, int column) {
  switch (row.column_class(column)) {
    case StorageClass::integer:
      return std::to_string(row.column_integer(column));
    case StorageClass::real:
      return js_number_text(row.column_real(column));
    case StorageClass::text:
    case StorageClass::blob:
      return row.column_text(column);
    case StorageClass::null:
      break;
  }
  return {};
}

// The statement with one condition per present field, in the order date from, date to, card,
// type, and their values.
std::pair<std::string, std::vector<SqlValue>> export_query(const TransactionCsvFilter& filter) {
  std::string sql =
      "SELECT t.date, t.description, t.amount, t.type, t.category, a.name"
      " FROM transactions t LEFT JOIN accounts a ON a.id = t.account_id WHERE 1 = 1";
  std::vector<SqlValue> values;
  if (filter.from_date) {
    sql += " AND t.date >= ?";
    values.emplace_back(*filter.from_date);
  }
  if (filter.to_date) {
    sql += " AND t.date <= ?";
    values.emplace_back(*filter.to_date);
  }
  if (filter.account_id) {
    sql += " AND t.account_id = ?";
    values.emplace_back(*filter.account_id);
  }
  if (filter.type) {
    sql += " AND t.type = ?";
    values.emplace_back(*filter.type);
  }
  // Rows of one date come in the order they were entered, so two exports of the same data
  // are the same file.
  sql += " ORDER BY t.date, t.id";
  return {std::move(sql), std::move(values)};
}

}  // namespace

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\n\r") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csv_line(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += csv_field(fields[i]);
  }
  return line;
}

void write_transactions_csv(Connection& db, const TransactionCsvFilter& filter, FileWriter& out) {
  out.write(csv_line(kHeader));
  const auto [sql, values] = export_query(filter);
  std::vector<std::string> fields(kHeader.size());
  for_each_row(db, sql, values, [&](const Statement& row) {
    for (int column = 0; column < row.column_count(); ++column)
      fields[static_cast<std::size_t>(column)] = cell_text(row, column);
    out.write("\n");
    out.write(csv_line(fields));
  });
}

void export_transactions_csv(Connection& db, const TransactionCsvFilter& filter,
                             const std::filesystem::path& file) {
  with_read_transaction(db, [&] {
    write_export_file(file, [&](FileWriter& out) { write_transactions_csv(db, filter, out); });
  });
}

}  // namespace quor
