#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/sql_value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

struct ExecuteResult {
  std::int64_t rows_affected = 0;
  std::int64_t last_insert_id = 0;
};

// Where the values of a query come from: how many there are and how to bind one of them.
class ValueSource {
 public:
  virtual ~ValueSource() = default;
  virtual std::size_t size() const = 0;
  virtual void bind(Statement& statement, int parameter, std::size_t value) const = 0;
};

class SqlValues : public ValueSource {
 public:
  explicit SqlValues(const std::vector<SqlValue>& values) : values_(values) {}
  std::size_t size() const override { return values_.size(); }
  void bind(Statement& statement, int parameter, std::size_t value) const override {
    statement.bind(parameter, values_[value]);
  }

 private:
  const std::vector<SqlValue>& values_;
};

using RowVisitor = std::function<void(const Statement&)>;

// Runs every statement of `sql` in turn and calls on_row for each result row. Placeholders: a
// bare "?" takes the next value in order, "?N" and "$N" the N-th (from 1); a placeholder
// without a value is NULL and surplus values are ignored; a named placeholder (":name",
// "@name", "$name") throws "unsupported SQL parameter format: <name>". Throws DatabaseError
// when SQLite fails; the failing statement's own changes are undone by SQLite, earlier
// statements of the text stay applied unless the caller holds a transaction.
ExecuteResult run_sql(Connection& connection, std::string_view sql, const ValueSource& values,
                      const RowVisitor& on_row);

// Typed forms for the core's own calls.
ExecuteResult execute(Connection& connection, std::string_view sql,
                      const std::vector<SqlValue>& values = {});
void for_each_row(Connection& connection, std::string_view sql, const std::vector<SqlValue>& values,
                  const RowVisitor& on_row);
// The ids as one JSON array text, bound as one value and read in SQL with
// "IN (SELECT value FROM json_each(?))", so that any number of them takes one placeholder.
std::string id_list_text(const std::vector<std::int64_t>& ids);

// The first column of the first row, or NULL when there is no row.
SqlValue select_value(Connection& connection, std::string_view sql,
                      const std::vector<SqlValue>& values = {});

}  // namespace quor
