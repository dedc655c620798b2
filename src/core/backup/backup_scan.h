#pragma once

#include "core/backup/backup_tables.h"
#include "core/sqlite/sql_value.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// Reading a backup file's text in one walk over its JSON events, without building the document
// in memory.
//
// What the walk reads, as JSON.parse would see the file (of two equal keys the later wins):
// `version`, which must be there and not false-like (null, false, 0, ""); `tables`, which must
// be a JSON object; in it the key of each table of BACKUP_TABLES (other keys are passed over),
// whose value is that table's rows when it is a list. A table's columns are the keys of its
// first row that match [A-Za-z_][A-Za-z0-9_]*, in their order; a key only later rows have, or
// one failing the pattern, is passed over with its value. A table whose list is empty or is not
// a list gets no rows.

// The columns each table of BACKUP_TABLES has in the database, by its position in that list.
using TableColumns = std::array<std::vector<std::string>, BACKUP_TABLES.size()>;

// Receives the rows of the tables as the walk meets them.
class BackupRows {
 public:
  virtual ~BackupRows() = default;
  // A table's key was met (again): the rows handed over for it so far do not count.
  virtual void restart(std::size_t table) = 0;
  // A row of the table (its position in BACKUP_TABLES), its values in the order of `columns`,
  // which stay the same for every row of one list; NULL where the row lacks a column. Each
  // value is a number, a text, NULL, or a boolean as 1 or 0.
  virtual void row(std::size_t table, const std::vector<std::string>& columns,
                   const std::vector<SqlValue>& values) = 0;
};

// Walks the whole text, handing its rows to `rows`, and then throws its first problem, in
// this order of precedence: kBackupNotJson when the text is not JSON (a leading byte-order mark
// is dropped); kBackupFormat when `version` is missing or false-like or `tables` is not an
// object; then the first problem of the first table in BACKUP_TABLES order that has one: a row
// to insert that is not an object (kBackupFormat), a first-row column the table lacks
// (backup_unknown_column), a value of a column that is a list or an object
// (backup_nested_value), a row without a value its table needs, a value its column's rule
// refuses or a transfer without its two legs (backup_row_rules.h). Once it returns, the rows last
// handed over for each table are the rows to insert.
void read_backup(std::string_view text, const TableColumns& columns, BackupRows& rows);

}  // namespace quor
