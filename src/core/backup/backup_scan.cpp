#include "core/backup/backup_scan.h"

#include "core/backup/backup_messages.h"
#include "core/backup/backup_row_rules.h"
#include "core/command/args.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace quor {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

bool is_identifier(std::string_view key) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (key.empty() || !letter(key.front())) return false;
  return std::all_of(key.begin(), key.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

std::size_t table_index(std::string_view name) {
  auto found = std::find(BACKUP_TABLES.begin(), BACKUP_TABLES.end(), name);
  return found == BACKUP_TABLES.end() ? kNone
                                      : static_cast<std::size_t>(found - BACKUP_TABLES.begin());
}

// Where a JSON container sits in the document.
enum class Role { root, tables, rows, row, ignored };

enum class Kind { scalar, object, array };

struct Frame {
  Role role;
  std::size_t table = kNone;
};

// What the walk knows of one table's list in the current `tables` object.
struct TableState {
  std::size_t rows = 0;  // rows read so far
  std::vector<std::string> columns;
  std::string problem;  // the first one, empty while there is none
};

// The walk over the JSON events.
class BackupWalk final : public nlohmann::json_sax<Json> {
 public:
  BackupWalk(const TableColumns& columns, BackupRows& rows) : schema_(columns), sink_(rows) {}

  bool null() override { return scalar(nullptr, false); }
  bool boolean(bool value) override { return scalar(std::int64_t{value ? 1 : 0}, value); }
  bool number_integer(number_integer_t value) override {
    return scalar(std::int64_t{value}, value != 0);
  }
  bool number_unsigned(number_unsigned_t value) override {
    const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return scalar(
        fits ? SqlValue(static_cast<std::int64_t>(value)) : SqlValue(static_cast<double>(value)),
        value != 0);
  }
  bool number_float(number_float_t value, const string_t&) override {
    return scalar(value, value != 0);
  }
  bool string(string_t& value) override {
    const bool truthy = !value.empty();
    return scalar(std::move(value), truthy);
  }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Kind::object); }
  bool start_array(std::size_t) override { return open(Kind::array); }
  bool key(string_t& key) override;
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

  // Throws the document's first problem, in the order read_backup gives.
  void finish() const;

 private:
  bool scalar(SqlValue value, bool truthy) {
    begin_value(Kind::scalar, truthy, &value);
    return true;
  }
  bool open(Kind kind) {
    const std::size_t table = frames_.empty() ? kNone : frames_.back().table;
    const Role role = begin_value(kind, true, nullptr);
    frames_.push_back({role, role == Role::rows ? table_ : table});
    return true;
  }
  bool close();

  Role begin_value(Kind kind, bool truthy, SqlValue* value);
  Role root_value(Kind kind, bool truthy);
  Role table_value(Kind kind);
  Role row_start(std::size_t table, Kind kind);
  void column_value(std::size_t table, Kind kind, SqlValue* value);
  std::size_t column_slot(std::size_t table, const std::string& key);
  void row_end(std::size_t table);
  void note(std::size_t table, std::string problem) {
    if (tables_[table].problem.empty()) tables_[table].problem = std::move(problem);
  }

  const TableColumns& schema_;
  BackupRows& sink_;
  std::vector<Frame> frames_;
  std::string top_key_;
  std::size_t table_ = kNone;  // the table whose key was read last in `tables`
  std::size_t slot_ = kNone;   // the column whose key was read last in a row
  std::size_t next_slot_ = 0;  // where the next key of a row is looked for first
  bool version_truthy_ = false;
  bool tables_is_object_ = false;
  std::array<TableState, BACKUP_TABLES.size()> tables_;
  std::vector<SqlValue> values_;  // the row being read
  BackupRowRules rules_;
};

const std::size_t kTransactions = table_index("transactions");

bool BackupWalk::key(string_t& key) {
  const Frame& frame = frames_.back();
  if (frame.role == Role::root) top_key_ = key;
  if (frame.role == Role::tables) table_ = table_index(key);
  if (frame.role == Role::row) slot_ = column_slot(frame.table, key);
  return true;
}

bool BackupWalk::close() {
  const Frame frame = frames_.back();
  frames_.pop_back();
  if (frame.role == Role::row) row_end(frame.table);
  return true;
}

// What a value beginning now means, from the container it is in; for a container, the role it
// takes.
Role BackupWalk::begin_value(Kind kind, bool truthy, SqlValue* value) {
  if (frames_.empty()) return kind == Kind::object ? Role::root : Role::ignored;
  const Frame& parent = frames_.back();
  switch (parent.role) {
    case Role::root:
      return root_value(kind, truthy);
    case Role::tables:
      return table_value(kind);
    case Role::rows:
      return row_start(parent.table, kind);
    case Role::row:
      column_value(parent.table, kind, value);
      return Role::ignored;
    case Role::ignored:
      break;
  }
  return Role::ignored;
}

Role BackupWalk::root_value(Kind kind, bool truthy) {
  if (top_key_ == "version") version_truthy_ = truthy;
  if (top_key_ != "tables") return Role::ignored;
  tables_is_object_ = kind == Kind::object;
  tables_ = {};
  rules_.restart_transfers();
  for (std::size_t table = 0; table < tables_.size(); ++table) sink_.restart(table);
  return tables_is_object_ ? Role::tables : Role::ignored;
}

Role BackupWalk::table_value(Kind kind) {
  if (table_ == kNone) return Role::ignored;
  tables_[table_] = TableState{};
  if (table_ == kTransactions) rules_.restart_transfers();
  sink_.restart(table_);
  return kind == Kind::array ? Role::rows : Role::ignored;
}

Role BackupWalk::row_start(std::size_t table, Kind kind) {
  TableState& state = tables_[table];
  ++state.rows;
  // A first row that left no column lacks every column that needs a value: the table is
  // refused from its first row, so the rest need no check.
  if (state.rows > 1 && state.columns.empty()) return Role::ignored;
  if (kind != Kind::object) {
    note(table, std::string(kBackupFormat));
    return Role::ignored;
  }
  values_.assign(state.columns.size(), nullptr);
  next_slot_ = 0;
  return Role::row;
}

void BackupWalk::column_value(std::size_t table, Kind kind, SqlValue* value) {
  if (slot_ == kNone) return;
  const TableState& state = tables_[table];
  if (kind != Kind::scalar)
    note(table, backup_nested_value(BACKUP_TABLES[table], state.rows, state.columns[slot_]));
  else
    values_[slot_] = std::move(*value);
}

// The key's place among the table's columns; the first row adds the columns. Rows written by a
// backup list their keys in the columns' order, so the next column is tried first.
std::size_t BackupWalk::column_slot(std::size_t table, const std::string& key) {
  TableState& state = tables_[table];
  if (next_slot_ < state.columns.size() && state.columns[next_slot_] == key) return next_slot_++;
  auto found = std::find(state.columns.begin(), state.columns.end(), key);
  if (found != state.columns.end()) return static_cast<std::size_t>(found - state.columns.begin());
  if (state.rows != 1 || !is_identifier(key)) return kNone;
  const std::vector<std::string>& known = schema_[table];
  if (std::find(known.begin(), known.end(), key) == known.end()) {
    note(table, backup_unknown_column(BACKUP_TABLES[table], key));
    return kNone;
  }
  state.columns.push_back(key);
  values_.emplace_back(nullptr);
  return state.columns.size() - 1;
}

void BackupWalk::row_end(std::size_t table) {
  TableState& state = tables_[table];
  if (!state.problem.empty()) return;
  // A list's columns are all known once its first row ends, and stay the same for its rows.
  if (state.rows == 1) rules_.set_columns(BACKUP_TABLES[table], state.columns);
  std::string problem = rules_.check(BACKUP_TABLES[table], state.rows, values_);
  if (!problem.empty()) {
    note(table, std::move(problem));
    return;
  }
  sink_.row(table, state.columns, values_);
}

void BackupWalk::finish() const {
  if (!version_truthy_ || !tables_is_object_) throw std::runtime_error(std::string(kBackupFormat));
  for (std::size_t table = 0; table < tables_.size(); ++table) {
    if (!tables_[table].problem.empty()) throw std::runtime_error(tables_[table].problem);
    if (table == kTransactions)
      if (std::string legs = rules_.check_transfers(); !legs.empty())
        throw std::runtime_error(legs);
  }
}

}  // namespace

void read_backup(std::string_view text, const TableColumns& columns, BackupRows& rows) {
  BackupWalk walker(columns, rows);
  if (!Json::sax_parse(text.begin(), text.end(), &walker))
    throw std::runtime_error(std::string(kBackupNotJson));
  walker.finish();
}

}  // namespace quor
