#pragma once

#include "core/sqlite/sql_value.h"

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quor {

class BoundRows;

enum class StorageClass { null, integer, real, text, blob };

// One prepared statement, finalized with the object. Every failing call throws DatabaseError.
class Statement {
 public:
  explicit Statement(sqlite3_stmt* handle) noexcept : handle_(handle) {}
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* handle() const { return handle_; }
  sqlite3* connection() const;

  int parameter_count() const;
  // The parameter's name as written ("?3", "$1", ":name"), or nullptr for a bare "?".
  const char* parameter_name(int index) const;

  void bind(int index, const SqlValue& value);
  void bind_null(int index);
  void bind_integer(int index, std::int64_t value);
  void bind_real(int index, double value);
  void bind_text(int index, std::string_view value);
  void bind_blob(int index, const Blob& value);
  // Rows for bound_rows(?) (bound_rows.h), which must outlive the statement's use of them.
  void bind_rows(int index, const BoundRows& rows);

  // Steps once: true when a row is ready, false when the statement is done.
  bool step();
  // Back to the start with every parameter NULL, ready for the next use.
  void reset() noexcept;
  bool read_only() const;

  int column_count() const;
  std::string column_name(int column) const;
  StorageClass column_class(int column) const;
  std::int64_t column_integer(int column) const;
  double column_real(int column) const;
  std::string column_text(int column) const;
  Blob column_blob(int column) const;
  SqlValue column_value(int column) const;

 private:
  void check_bind(int result) const;

  sqlite3_stmt* handle_;
};

}  // namespace quor
