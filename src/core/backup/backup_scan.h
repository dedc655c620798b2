#pragma once

#include "core/backup/backup_tables.h"
#include "core/sqlite/sql_value.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// Reading a backup file's text without building it in memory: the text is walked as a stream
// of JSON events, once to check it and once more to hand its rows over.
//
// What the walk reads, as JSON.parse would see the file (of two equal keys the later wins):
// `version`, which must be there and not false-like (null, false, 0, ""); `tables`, which must
// be a JSON object; in it the key of each table of BACKUP_TABLES (other keys are passed over),
// whose value is that table's rows when it is a list. A table's columns are the keys of its
// first row that match [A-Za-z_][A-Za-z0-9_]*, in their order; a key only later rows have, or
// one failing the pattern, is passed over with its value. A table whose list is empty, is not
// a list, or whose first row leaves no column, gets no rows.

// The columns each table of BACKUP_TABLES has in the database, by its position in that list.
using TableColumns = std::array<std::vector<std::string>, BACKUP_TABLES.size()>;

// Receives the rows of one table after another.
class BackupRows {
 public:
  virtual ~BackupRows() = default;
  virtual void begin_table(std::string_view table, const std::vector<std::string>& columns) = 0;
  // A row's values in the order of the columns; NULL where the row lacks a column.
  virtual void row(const std::vector<SqlValue>& values) = 0;
  virtual void end_table() = 0;
};

// Which of several equal keys the text's values come from: the last `tables` and, inside it,
// the last key of each table.
struct BackupLayout {
  int tables_keys = 0;
  std::array<int, BACKUP_TABLES.size()> table_keys{};
};

// Checks the whole text and tells where its values are. Throws, in this order of precedence:
// kBackupNotJson when the text is not JSON (a leading byte-order mark is dropped); kBackupFormat
// when `version` is missing or false-like or `tables` is not an object; then the first problem
// of the first table in BACKUP_TABLES order that has one: a row to insert that is not an
// object (kBackupFormat), a first-row column the table lacks (backup_unknown_column), a value
// of a column that is a list or an object (backup_nested_value).
BackupLayout check_backup(std::string_view text, const TableColumns& columns);

// Walks the checked text again and hands `rows` the rows to insert, table by table in the
// file's order, each value a number, a text, NULL, or a boolean as 1 or 0.
void read_backup_rows(std::string_view text, const TableColumns& columns,
                      const BackupLayout& layout, BackupRows& rows);

}  // namespace quor
