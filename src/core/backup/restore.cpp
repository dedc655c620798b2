#include "core/backup/restore.h"

#include "core/backup/bulk_settings.h"

#include "core/backup/backup_messages.h"
#include "core/backup/reset.h"
#include "core/database/derived_tables.h"
#include "core/platform/file_io.h"
#include "core/sqlite/database_error.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_rules.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace quor {
namespace {

// Values packed one after another, so the rows of a large file wait for their INSERT in about a
// third of the file's size: a kind byte, then the 8 bytes of a number, or the length and bytes
// of a text. The walk gives no other kinds.
class PackedValues {
 public:
  void add(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      bytes_ += kInteger;
      append_raw(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
      bytes_ += kReal;
      append_raw(*real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      bytes_ += kText;
      append_raw(text->size());
      bytes_ += *text;
    } else {
      bytes_ += kNull;
    }
  }

  // The value at `at`, which moves on to the next one.
  SqlValue take(std::size_t& at) const {
    switch (bytes_[at++]) {
      case kInteger:
        return read_raw<std::int64_t>(at);
      case kReal:
        return read_raw<double>(at);
      case kText: {
        const auto size = read_raw<std::size_t>(at);
        at += size;
        return bytes_.substr(at - size, size);
      }
      default:
        return nullptr;
    }
  }

 private:
  static constexpr char kNull = 0, kInteger = 1, kReal = 2, kText = 3;

  template <class T>
  void append_raw(T value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  template <class T>
  T read_raw(std::size_t& at) const {
    T value;
    std::memcpy(&value, bytes_.data() + at, sizeof value);
    at += sizeof value;
    return value;
  }

  std::string bytes_;
};

// The rows of one table as the file's last list for it gives them.
struct TableRows {
  std::vector<std::string> columns;
  std::size_t count = 0;
  PackedValues values;
};

class GatheredRows final : public BackupRows {
 public:
  void restart(std::size_t table) override { tables[table] = TableRows{}; }
  void row(std::size_t table, const std::vector<std::string>& columns,
           const std::vector<SqlValue>& values) override {
    TableRows& rows = tables[table];
    if (rows.count++ == 0) rows.columns = columns;
    for (const SqlValue& value : values) rows.values.add(value);
  }

  std::array<TableRows, BACKUP_TABLES.size()> tables;
};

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

// A statement the tables refuse is the file's fault: the user reads SQLite's words after
// "Invalid backup file: ".
void execute_file_rows(Connection& db, const std::string& sql,
                       const std::vector<SqlValue>& values = {}) {
  try {
    execute(db, sql, values);
  } catch (const DatabaseError& e) {
    if (!e.is_constraint_violation()) throw;
    throw std::runtime_error(backup_refused_row(e.sqlite_message()));
  }
}

// A restored record's version is raised above every version its table held before, so that a
// page that showed a record before the restore, under the same id, is refused as changed rather
// than writing to what the file brought. A file without versions (written before they were kept)
// gives each record the first version above them. Tables of no records keep no version.
struct VersionLift {
  std::optional<std::size_t> column;  // of the file's columns; none when the file has none
  std::int64_t above = 0;
};

std::optional<VersionLift> version_lift(Connection& db, std::string_view table,
                                        const std::vector<std::string>& columns) {
  const std::string name(table);
  if (std::holds_alternative<std::nullptr_t>(
          select_value(db, "SELECT 1 FROM pragma_table_info(?) WHERE name = 'version'", {name})))
    return std::nullopt;
  const SqlValue highest = select_value(db, "SELECT IFNULL(MAX(version), 0) FROM " + name);
  VersionLift lift{.column = std::nullopt, .above = std::get<std::int64_t>(highest)};
  const auto at = std::find(columns.begin(), columns.end(), "version");
  if (at != columns.end()) lift.column = static_cast<std::size_t>(at - columns.begin());
  return lift;
}

SqlValue lifted(const SqlValue& version, std::int64_t above) {
  if (const auto* number = std::get_if<std::int64_t>(&version)) return *number + above;
  return version;  // the table's own check refuses it
}

// The rows of one table, RESTORE_BATCH_ROWS to an INSERT.
void insert_rows(Connection& db, std::string_view table, const TableRows& rows,
                 const std::optional<VersionLift>& lift) {
  std::vector<std::string> columns = rows.columns;
  const std::size_t file_columns = columns.size();
  if (lift && !lift->column) columns.emplace_back("version");
  const std::string full_batch = insert_statement(table, columns, RESTORE_BATCH_ROWS);
  std::vector<SqlValue> batch;
  std::size_t at = 0;
  for (std::size_t done = 0; done < rows.count;) {
    const std::size_t count = std::min(RESTORE_BATCH_ROWS, rows.count - done);
    batch.clear();
    for (std::size_t row = 0; row < count; ++row) {
      for (std::size_t i = 0; i < file_columns; ++i) {
        SqlValue value = rows.values.take(at);
        batch.push_back(lift && lift->column == i ? lifted(value, lift->above) : std::move(value));
      }
      if (lift && !lift->column) batch.emplace_back(std::int64_t{1} + lift->above);
    }
    execute_file_rows(
        db, count == RESTORE_BATCH_ROWS ? full_batch : insert_statement(table, columns, count),
        batch);
    done += count;
  }
}

// The secondary indexes of the restored tables, taken away while the rows go in and built again
// after: building an index once from all its rows is several times faster than keeping it up to
// date row by row. Both happen inside the restore's transaction.
std::vector<std::string> drop_indexes(Connection& db) {
  std::vector<std::string> names, definitions;
  for_each_row(
      db, "SELECT name, tbl_name, sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL",
      {}, [&](const Statement& row) {
        const std::string table = row.column_text(1);
        if (std::find(BACKUP_TABLES.begin(), BACKUP_TABLES.end(), table) == BACKUP_TABLES.end())
          return;
        names.push_back(row.column_text(0));
        definitions.push_back(row.column_text(2));
      });
  for (const std::string& name : names) execute(db, "DROP INDEX \"" + name + "\"");
  return definitions;
}

// The rows a row names are looked for once every table is in, so a file may list its tables in
// any order: each reference of the column rules, those without a foreign key too (an asset's
// recurring item), and the first row that names a missing one is reported in words.
void check_references(Connection& db) {
  for (const ColumnRule& rule : kColumnRules) {
    if (rule.kind != ValueKind::reference ||
        std::find(BACKUP_TABLES.begin(), BACKUP_TABLES.end(), rule.table) == BACKUP_TABLES.end())
      continue;
    const std::string column(rule.column);
    const SqlValue id =
        select_value(db, "SELECT id FROM " + std::string(rule.table) + " WHERE " + column +
                             " IS NOT NULL AND " + column + " NOT IN (SELECT id FROM " +
                             std::string(rule.refers_to) + ") ORDER BY id LIMIT 1");
    if (const auto* row = std::get_if<std::int64_t>(&id))
      throw std::runtime_error(backup_missing_parent(rule.table, *row, rule.refers_to));
  }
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
  GatheredRows gathered;
  read_backup(text, table_columns(db), gathered);
  BulkRewriteSettings settings(db);
  // The tables kept from the transactions are filled once from the restored rows.
  with_transaction(db, [&] {
    rewrite_transactions_in_bulk(db, [&] {
      // The attachment rows would go with their transactions; inside a caller's transaction the
      // foreign keys are still enforced, and emptying this table first spares the cascade.
      std::array<std::optional<VersionLift>, BACKUP_TABLES.size()> lifts;
      for (std::size_t i = 0; i < BACKUP_TABLES.size(); ++i)
        lifts[i] = version_lift(db, BACKUP_TABLES[i], gathered.tables[i].columns);
      execute(db, "DELETE FROM documents");
      for (std::string_view table : RESTORE_DELETE_ORDER)
        execute(db, "DELETE FROM " + std::string(table));
      execute(db, "PRAGMA defer_foreign_keys = ON");
      const std::vector<std::string> indexes = drop_indexes(db);
      for (std::size_t i = 0; i < BACKUP_TABLES.size(); ++i)
        if (gathered.tables[i].count > 0)
          insert_rows(db, BACKUP_TABLES[i], gathered.tables[i], lifts[i]);
      for (const std::string& index : indexes) execute_file_rows(db, index);
    });
    check_references(db);
    settle_id_counters(db);
  });
}

void restore_backup(Connection& db, const std::filesystem::path& file) {
  FileBytes bytes;
  try {
    bytes = read_whole_file(file);
  } catch (const FileStepError& e) {
    throw std::runtime_error(file_read_failure(file, e.code()));
  }
  restore_backup_text(db,
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace quor
