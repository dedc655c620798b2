#pragma once

#include "core/sqlite/query.h"
#include "core/sqlite/statement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// Reads a result row's columns one after another, in the order the query names them, into the
// fields of a record. A column the schema keeps NOT NULL reads as a plain value; a nullable one
// as an optional, empty for NULL.
class RowReader {
 public:
  explicit RowReader(const Statement& row) : row_(row) {}

  std::int64_t integer() { return row_.column_integer(column_++); }
  double real() { return row_.column_real(column_++); }
  std::string text() { return row_.column_text(column_++); }
  bool flag() { return integer() != 0; }
  std::optional<std::int64_t> optional_integer();
  std::optional<double> optional_real();
  std::optional<std::string> optional_text();

 private:
  bool null_ahead() const { return row_.column_class(column_) == StorageClass::null; }

  const Statement& row_;
  int column_ = 0;
};

// Every row of the query, read by `read` into a record.
template <class Record, class Read>
std::vector<Record> read_records(Connection& connection, std::string_view sql,
                                 const std::vector<SqlValue>& values, Read read) {
  std::vector<Record> records;
  for_each_row(connection, sql, values, [&](const Statement& row) {
    RowReader reader(row);
    records.push_back(read(reader));
  });
  return records;
}

}  // namespace quor
