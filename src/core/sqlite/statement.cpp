/*
 * Wraps one SQLite statement handle: values are bound to parameters counted from 1, step() moves
 * from row to row, and the column readers, counted from 0, look at the row step() has just
 * reached. The object owns the handle, and a move leaves nullptr behind so that it is finalized
 * once. Before a statement that has been stepped is bound again, reset() has to come first, as
 * SQLite refuses new values while it is running.
 */
#include "core/sqlite/statement.h"

#include "core/sqlite/bound_rows.h"

#include "core/sqlite/database_error.h"

#include <sqlite3.h>

#include <utility>

namespace quor {

Statement::~Statement() {
  // After a move the handle is nullptr, for which sqlite3_finalize does nothing.
  sqlite3_finalize(handle_);
}

Statement::Statement(Statement&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  // Without this check a self-assignment would finalize the very statement it is meant to keep.
  if (this != &other) {
    sqlite3_finalize(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

sqlite3* Statement::connection() const {
  return sqlite3_db_handle(handle_);
}

int Statement::parameter_count() const {
  return sqlite3_bind_parameter_count(handle_);
}

const char* Statement::parameter_name(int index) const {
  return sqlite3_bind_parameter_name(handle_, index);
}

void Statement::check_bind(int result) const {
  if (result != SQLITE_OK) throw last_error(connection());
}

void Statement::bind(int index, const SqlValue& value) {
  std::visit(
      [&](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        // Chosen at compile time for each alternative of SqlValue. The last else takes whatever is
        // left, now Blob, so a new alternative needs its own branch before it.
        if constexpr (std::is_same_v<T, std::nullptr_t>)
          bind_null(index);
        else if constexpr (std::is_same_v<T, std::int64_t>)
          bind_integer(index, held);
        else if constexpr (std::is_same_v<T, double>)
          bind_real(index, held);
        else if constexpr (std::is_same_v<T, std::string>)
          bind_text(index, held);
        else
          bind_blob(index, held);
      },
      value);
}

void Statement::bind_null(int index) {
  check_bind(sqlite3_bind_null(handle_, index));
}

void Statement::bind_integer(int index, std::int64_t value) {
  check_bind(sqlite3_bind_int64(handle_, index, value));
}

void Statement::bind_real(int index, double value) {
  check_bind(sqlite3_bind_double(handle_, index, value));
}

void Statement::bind_text(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not live
  // longer. The length is passed along, so no closing zero is needed.
  check_bind(sqlite3_bind_text64(handle_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8));
}

void Statement::bind_rows(int index, const BoundRows& rows) {
  // Only the address is passed, with no destructor, so SQLite never owns the rows. The cast is
  // needed because the call takes a plain void*. The receiving side must ask for the pointer under
  // the same kBoundRowsPointer name; to ordinary SQL the value is NULL.
  check_bind(sqlite3_bind_pointer(handle_, index, const_cast<BoundRows*>(&rows), kBoundRowsPointer,
                                  nullptr));
}

void Statement::bind_blob(int index, const Blob& value) {
  check_bind(sqlite3_bind_blob64(handle_, index, value.data(), value.size(), SQLITE_TRANSIENT));
}

bool Statement::step() {
  int result = sqlite3_step(handle_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw last_error(connection());
}

void Statement::reset() noexcept {
  // The result is dropped because it only repeats the error of the last step, which step() has
  // already thrown. Resetting keeps the bound values, hence the second call.
  sqlite3_reset(handle_);
  sqlite3_clear_bindings(handle_);
}

bool Statement::read_only() const {
  return sqlite3_stmt_readonly(handle_) != 0;
}

int Statement::column_count() const {
  return sqlite3_column_count(handle_);
}

std::string Statement::column_name(int column) const {
  const char* name = sqlite3_column_name(handle_, column);
  // A std::string must not be built from a null pointer, which SQLite returns when memory runs
  // out.
  return name == nullptr ? std::string() : std::string(name);
}

StorageClass Statement::column_class(int column) const {
  switch (sqlite3_column_type(handle_, column)) {
    case SQLITE_INTEGER:
      return StorageClass::integer;
    case SQLITE_FLOAT:
      return StorageClass::real;
    case SQLITE_TEXT:
      return StorageClass::text;
    case SQLITE_BLOB:
      return StorageClass::blob;
    default:
      return StorageClass::null;
  }
}

std::int64_t Statement::column_integer(int column) const {
  // SQLite converts without complaint: NULL reads as 0 and the text "12" as 12, so callers who
  // care ask column_class() first.
  return sqlite3_column_int64(handle_, column);
}

double Statement::column_real(int column) const {
  return sqlite3_column_double(handle_, column);
}

std::string Statement::column_text(int column) const {
  // Fetched before the byte count, since this call may convert the value and the count must be
  // that of the converted text.
  const auto* text = sqlite3_column_text(handle_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(handle_, column)));
}

Blob Statement::column_blob(int column) const {
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(handle_, column));
  // SQLite returns null for an empty blob as well as for NULL; column_class() tells the two apart.
  if (bytes == nullptr) return {};
  return Blob(bytes, bytes + sqlite3_column_bytes(handle_, column));
}

SqlValue Statement::column_value(int column) const {
  // The class is asked before the value is read, because a converting read would leave it
  // undefined.
  switch (column_class(column)) {
    case StorageClass::integer:
      return column_integer(column);
    case StorageClass::real:
      return column_real(column);
    case StorageClass::text:
      return column_text(column);
    case StorageClass::blob:
      return column_blob(column);
    case StorageClass::null:
      break;
  }
  return nullptr;
}

}  // namespace quor
