#pragma once

#include "core/command/args.h"
#include "core/sqlite/query.h"

#include <string_view>

namespace quor {

// Values that come as JSON (the sql command set, a restored backup), bound as:
// null -> NULL; string -> TEXT; any number -> REAL (the column's affinity then decides what is
// stored: an INTEGER column keeps 3.0 as 3, a TEXT column keeps "3.0"); true, false, an array
// or an object -> TEXT holding its JSON text.
class JsonValues : public ValueSource {
 public:
  // `values` is a JSON array; anything else counts as no values.
  explicit JsonValues(const Json& values) : values_(values) {}
  std::size_t size() const override { return values_.is_array() ? values_.size() : 0; }
  void bind(Statement& statement, int parameter, std::size_t value) const override;

 private:
  const Json& values_;
};

// A result value typed by what is stored, not by the declared column type: NULL -> null,
// INTEGER -> integer, REAL -> number, TEXT -> string (null when it is not valid UTF-8),
// BLOB -> array of byte values.
Json result_value(const Statement& row, int column);

// One row as an object keyed by result column name; of two columns with the same name the
// later one's value is kept.
Json result_row(const Statement& row);

// The command forms: [rowsAffected, lastInsertId], and every row.
ExecuteResult execute_json(Connection& connection, std::string_view sql, const Json& values);
Json select_json(Connection& connection, std::string_view sql, const Json& values);

// An ExecuteResult as the pages receive it: {"lastInsertId": i, "rowsAffected": n}.
Json execute_result_json(const ExecuteResult& result);

// Records for the core's own answers: every row of a typed query as result_row() gives it.
Json select_records(Connection& connection, std::string_view sql,
                    const std::vector<SqlValue>& values = {});

}  // namespace quor
