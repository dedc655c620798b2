#include "core/backup/restore.h"

#include "core/backup/backup_messages.h"
#include "core/platform/file_io.h"
#include "core/sqlite/database_error.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <optional>
#include <stdexcept>

namespace quor {
namespace {

// "INSERT INTO <table> ("a", "b") VALUES (?, ?), (?, ?)" for `rows` rows.
std::string insert_statement(std::string_view table, const std::vector<std::string>& columns,
                             std::size_t rows) {
  std::string sql = "INSERT INTO " + std::string(table) + " (";
  std::string group = "(";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    sql += (i ? ", \"" : "\"") + columns[i] + "\"";
    group += i ? ", ?" : "?";
  }
  group += ")";
  sql += ") VALUES ";
  for (std::size_t row = 0; row < rows; ++row) sql += (row ? ", " : "") + group;
  return sql;
}

// Gathers the rows of a table and inserts them RESTORE_BATCH_ROWS at a time.
class BatchInserter final : public BackupRows {
 public:
  explicit BatchInserter(Connection& db) : db_(db) {}

  void begin_table(std::string_view table, const std::vector<std::string>& columns) override {
    table_ = table;
    columns_ = columns;
    full_batch_ = insert_statement(table, columns, RESTORE_BATCH_ROWS);
    values_.clear();
  }

  void row(const std::vector<SqlValue>& values) override {
    values_.insert(values_.end(), values.begin(), values.end());
    if (values_.size() == RESTORE_BATCH_ROWS * columns_.size()) flush();
  }

  void end_table() override { flush(); }

 private:
  void flush() {
    if (values_.empty()) return;
    const std::size_t rows = values_.size() / columns_.size();
    const std::string sql =
        rows == RESTORE_BATCH_ROWS ? full_batch_ : insert_statement(table_, columns_, rows);
    try {
      execute(db_, sql, values_);
    } catch (const DatabaseError& e) {
      if (!e.is_constraint_violation()) throw;
      throw std::runtime_error(backup_refused_row(e.sqlite_message()));
    }
    values_.clear();
  }

  Connection& db_;
  std::string table_;
  std::vector<std::string> columns_;
  std::string full_batch_;
  std::vector<SqlValue> values_;
};

// Foreign keys are checked once every table is in, so a file may list its tables in any order;
// the first row that names a missing card or asset is reported before the commit would refuse
// it with SQLite's bare words.
void check_references(Connection& db) {
  std::optional<std::string> problem;
  for_each_row(db, "PRAGMA foreign_key_check", {}, [&](const Statement& row) {
    if (!problem)
      problem =
          backup_missing_parent(row.column_text(0), row.column_integer(1), row.column_text(2));
  });
  if (problem) throw std::runtime_error(*problem);
}

}  // namespace

TableColumns table_columns(Connection& db) {
  TableColumns columns;
  for (std::size_t i = 0; i < BACKUP_TABLES.size(); ++i)
    for_each_row(db, "SELECT name FROM pragma_table_info(?)", {std::string(BACKUP_TABLES[i])},
                 [&](const Statement& row) { columns[i].push_back(row.column_text(0)); });
  return columns;
}

void restore_backup_text(Connection& db, std::string_view text) {
  const TableColumns columns = table_columns(db);
  const BackupLayout layout = check_backup(text, columns);
  with_transaction(db, [&] {
    for (std::string_view table : RESTORE_DELETE_ORDER)
      execute(db, "DELETE FROM " + std::string(table));
    execute(db, "PRAGMA defer_foreign_keys = ON");
    BatchInserter inserter(db);
    read_backup_rows(text, columns, layout, inserter);
    check_references(db);
  });
}

void restore_backup(Database& database, const std::filesystem::path& file) {
  FileBytes bytes;
  try {
    bytes = read_whole_file(file);
  } catch (const FileStepError& e) {
    throw std::runtime_error(file_read_failure(file, e.code()));
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  database.read([&](Connection& db) { restore_backup_text(db, text); });
}

}  // namespace quor
