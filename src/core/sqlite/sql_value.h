#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quor {

using Blob = std::vector<unsigned char>;

// One value as SQLite stores it: NULL, INTEGER, REAL, TEXT or BLOB. A bool converts to the
// integer 1 or 0, which is how every flag is stored.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string, Blob>;

// An optional value bound as NULL when empty.
template <class T>
SqlValue nullable(const std::optional<T>& value) {
  if (!value) return nullptr;
  return SqlValue(*value);
}

}  // namespace quor
