#pragma once

#include "core/sqlite/sql_value.h"

#include <cstddef>

struct sqlite3;

namespace quor {

// Rows the program holds, read by SQL as a table: "SELECT c0, c1 ... FROM bound_rows(?)" with
// the rows bound to that parameter (Statement::bind_rows), one table row for each, in their
// order. An insert of many rows is then one statement whatever their number: a statement per
// row opened the table and each of its indexes for each row, and one of many values has a
// bound on its parameters.
class BoundRows {
 public:
  // The columns a row may give: c0 to c31.
  static constexpr int kColumns = 32;

  virtual ~BoundRows() = default;
  virtual std::size_t size() const = 0;
  // The value of column `column` (c0 is 0) of row `row`; NULL for a column the rows lack.
  virtual SqlValue cell(std::size_t row, int column) const = 0;
};

// The type the rows are bound under: SQLite hands a bound pointer only to a reader naming it.
inline constexpr const char* kBoundRowsPointer = "quor_bound_rows";

// Defines the table bound_rows on a connection the program opens.
void define_bound_rows(sqlite3* db);

}  // namespace quor
