// libFuzzer target: any bytes as a backup file's text, its rows read and checked as a restore
// reads them, then restored into a database of the whole schema. Every row the reading hands on
// keeps the rule of each of its columns and carries every column its table needs; a file is
// either restored or refused in the file's words ("Invalid backup file..."), never by a
// failure of another kind. Seeded with rows of every table, whole and with a field missing, of
// the wrong kind or too large (tests/fixtures/backup_rows/).
#include "core/backup/backup_messages.h"
#include "core/backup/backup_scan.h"
#include "core/backup/restore.h"
#include "core/database/bootstrap.h"
#include "core/store/column_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

quor::Connection& database() {
  static quor::Connection db(":memory:");
  static const bool ready = [] {
    quor::bootstrap_schema(db);
    return true;
  }();
  (void)ready;
  return db;
}

const quor::TableColumns& columns() {
  static const quor::TableColumns read = quor::table_columns(database());
  return read;
}

// What the reading hands on, held to the column rules.
class CheckedRows final : public quor::BackupRows {
 public:
  void restart(std::size_t) override {}
  void row(std::size_t table, const std::vector<std::string>& names,
           const std::vector<quor::SqlValue>& values) override {
    const std::string_view name = quor::BACKUP_TABLES[table];
    require(names.size() == values.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      const quor::ColumnRule* rule = quor::find_column_rule(name, names[i]);
      require(rule != nullptr);
      require(!quor::value_break(*rule, values[i]));
    }
    for (const quor::ColumnRule& rule : quor::kColumnRules)
      if (rule.table == name && rule.presence == quor::Presence::required)
        require(std::find(names.begin(), names.end(), rule.column) != names.end());
  }
};

bool names_the_file(const std::runtime_error& refusal) {
  const std::string_view text = refusal.what();
  return text.starts_with("Invalid backup file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckedRows rows;
  try {
    quor::read_backup(text, columns(), rows);
  } catch (const std::runtime_error& refusal) {
    require(names_the_file(refusal));
    return 0;
  }
  try {
    quor::restore_backup_text(database(), text);
  } catch (const std::runtime_error& refusal) {
    require(names_the_file(refusal));
  }
  return 0;
}
