/*
 * Carries JSON values into SQL parameters and result rows back out as JSON. execute_json and
 * select_json wrap their values in JsonValues, whose bind picks an SQLite type for each, while
 * select_records takes SqlValue parameters. Both selects build their rows through result_row,
 * which converts column by column with result_value.
 */
#include "core/sqlite/json_values.h"

#include "core/platform/text_encoding.h"

namespace quor {

// Numbers are all bound as reals, so 7 goes in as 7.0 and a whole number beyond 2^53 may lose its
// last digits. Booleans, lists and objects are bound as their JSON text, true as "true".
void JsonValues::bind(Statement& statement, int parameter, std::size_t value) const {
  const Json& item = values_[value];
  if (item.is_null())
    statement.bind_null(parameter);
  else if (item.is_string())
    statement.bind_text(parameter, item.get_ref<const std::string&>());
  else if (item.is_number())
    statement.bind_real(parameter, item.get<double>());
  else
    statement.bind_text(parameter, item.dump());
}

Json result_value(const Statement& row, int column) {
  switch (row.column_class(column)) {
    case StorageClass::integer:
      return row.column_integer(column);
    case StorageClass::real:
      return row.column_real(column);
    case StorageClass::text: {
      std::string text = row.column_text(column);
      // JSON text has to be valid UTF-8, so other bytes read as null, just like a stored NULL.
      if (!is_valid_utf8(text)) return nullptr;
      return text;
    }
    case StorageClass::blob: {
      Json bytes = Json::array();
      // A blob of the bytes 01 FF becomes [1,255]; unsigned char keeps the upper half from turning
      // negative.
      for (unsigned char byte : row.column_blob(column)) bytes.push_back(byte);
      return bytes;
    }
    case StorageClass::null:
      break;
  }
  return nullptr;
}

// Columns are keyed by name, so of two with the same name the later one wins; a join that selects
// two id columns needs aliases to keep both.
Json result_row(const Statement& row) {
  Json object = Json::object();
  for (int column = 0; column < row.column_count(); ++column)
    object[row.column_name(column)] = result_value(row, column);
  return object;
}

ExecuteResult execute_json(Connection& connection, std::string_view sql, const Json& values) {
  return run_sql(connection, sql, JsonValues(values), [](const Statement&) {});
}

Json select_json(Connection& connection, std::string_view sql, const Json& values) {
  Json rows = Json::array();
  run_sql(connection, sql, JsonValues(values),
          [&](const Statement& row) { rows.push_back(result_row(row)); });
  return rows;
}

Json execute_result_json(const ExecuteResult& result) {
  return {{"lastInsertId", result.last_insert_id}, {"rowsAffected", result.rows_affected}};
}

Json select_records(Connection& connection, std::string_view sql,
                    const std::vector<SqlValue>& values) {
  Json rows = Json::array();
  for_each_row(connection, sql, values,
               [&](const Statement& row) { rows.push_back(result_row(row)); });
  return rows;
}

}  // namespace quor
