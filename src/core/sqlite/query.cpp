/*
 * Runs SQL text holding one or more statements against a single list of values. run_sql() prepares
 * a statement, cuts its text off the front, binds it, steps it to the end while handing its rows
 * to the callback, then goes on with the rest; the other query functions are thin forms over it.
 * The counter for bare placeholders lives across the whole text, so a later statement takes up the
 * values where an earlier one stopped.
 */
#include "core/sqlite/query.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

// "?N" or "$N" gives N - 1; a bare "?" takes the next value in order.
std::size_t value_slot(const char* name, std::size_t& next_positional) {
  if (name == nullptr) return next_positional++;
  // from_chars leaves this at 0 when the digits overflow, so the test for >= 1 rejects such a
  // number too.
  std::size_t number = 0;
  const char* digits = name + 1;
  const char* end = name + std::strlen(name);
  bool numbered = (name[0] == '?' || name[0] == '$') && digits != end &&
                  std::from_chars(digits, end, number).ptr == end && number >= 1;
  if (!numbered) throw std::runtime_error(std::string("unsupported SQL parameter format: ") + name);
  return number - 1;
}

void bind_values(Statement& statement, const ValueSource& values, std::size_t& next_positional) {
  for (int parameter = 1; parameter <= statement.parameter_count(); ++parameter) {
    std::size_t slot = value_slot(statement.parameter_name(parameter), next_positional);
    // A slot past the values stays unbound, which SQLite reads as NULL.
    if (slot < values.size()) values.bind(statement, parameter, slot);
  }
}

}  // namespace

ExecuteResult run_sql(Connection& connection, std::string_view sql, const ValueSource& values,
                      const RowVisitor& on_row) {
  ExecuteResult result;
  std::size_t next_positional = 0;
  while (!sql.empty()) {
    PreparedStatement prepared = connection.prepare(sql);
    // Cut before the empty check, or the continue would prepare the same text again without end.
    sql.remove_prefix(prepared.consumed());
    if (prepared.empty()) continue;
    bind_values(*prepared, values, next_positional);
    // sqlite3_changes() keeps the count of the last INSERT, UPDATE or DELETE, so a SELECT or
    // CREATE would repeat it; count only when this statement changed something.
    std::int64_t before = connection.total_changes();
    while (prepared->step()) on_row(*prepared);
    if (connection.total_changes() != before) result.rows_affected += connection.changes();
  }
  result.last_insert_id = connection.last_insert_id();
  return result;
}

ExecuteResult execute(Connection& connection, std::string_view sql,
                      const std::vector<SqlValue>& values) {
  return run_sql(connection, sql, SqlValues(values), [](const Statement&) {});
}

void for_each_row(Connection& connection, std::string_view sql, const std::vector<SqlValue>& values,
                  const RowVisitor& on_row) {
  run_sql(connection, sql, SqlValues(values), on_row);
}

SqlValue select_value(Connection& connection, std::string_view sql,
                      const std::vector<SqlValue>& values) {
  SqlValue first = nullptr;
  bool seen = false;
  for_each_row(connection, sql, values, [&](const Statement& row) {
    // The flag, not a NULL test, marks the first row: rows NULL, 5 give NULL. Later rows are still
    // stepped through.
    if (!seen && row.column_count() > 0) first = row.column_value(0);
    seen = true;
  });
  return first;
}

std::string id_list_text(const std::vector<std::int64_t>& ids) {
  std::string text = "[";
  // Size 1 means only the bracket is there: 4 and 9 give "[4,9]", no ids "[]".
  for (std::int64_t id : ids) text += (text.size() > 1 ? "," : "") + std::to_string(id);
  return text + "]";
}

}  // namespace quor
