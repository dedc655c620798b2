#pragma once

#include "core/sqlite/statement.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// Typed reads of one result column for records: a NULL reads as nullopt, or as the fallback
// that the record documents for a value that is missing.
std::optional<std::string> text_or_null(const Statement& row, int column);
std::optional<double> real_or_null(const Statement& row, int column);
std::optional<std::int64_t> integer_or_null(const Statement& row, int column);
std::string text_or(const Statement& row, int column, const char* fallback);
double real_or(const Statement& row, int column, double fallback);
// A stored flag: anything but NULL and 0 is true.
bool flag(const Statement& row, int column);

}  // namespace quor
