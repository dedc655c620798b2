/*
 * Checks a column for NULL before reading it, because SQLite's numeric reads give 0 for a NULL,
 * which could not be told from a stored 0.
 */
#include "core/sqlite/column_reads.h"

namespace quor {
namespace {

bool is_null(const Statement& row, int column) {
  return row.column_class(column) == StorageClass::null;
}

}  // namespace

std::optional<std::string> text_or_null(const Statement& row, int column) {
  if (is_null(row, column)) return std::nullopt;
  return row.column_text(column);
}

std::optional<double> real_or_null(const Statement& row, int column) {
  if (is_null(row, column)) return std::nullopt;
  return row.column_real(column);
}

std::optional<std::int64_t> integer_or_null(const Statement& row, int column) {
  if (is_null(row, column)) return std::nullopt;
  return row.column_integer(column);
}

// The fallback must not be a null pointer, as a std::string is built from it.
std::string text_or(const Statement& row, int column, const char* fallback) {
  if (is_null(row, column)) return fallback;
  return row.column_text(column);
}

double real_or(const Statement& row, int column, double fallback) {
  if (is_null(row, column)) return fallback;
  return row.column_real(column);
}

bool flag(const Statement& row, int column) {
  // Read as a real so that a stored 0.5 counts as true; an integer read would cut it to 0.
  return !is_null(row, column) && row.column_real(column) != 0;
}

}  // namespace quor
