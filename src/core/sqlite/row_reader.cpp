/*
 * Reads nullable columns as optionals: a NULL still moves column_ on, so the next read meets the
 * following column; other values go to the plain readers.
 */
#include "core/sqlite/row_reader.h"

namespace quor {

std::optional<std::int64_t> RowReader::optional_integer() {
  if (null_ahead()) {
    ++column_;
    return std::nullopt;
  }
  return integer();
}

std::optional<double> RowReader::optional_real() {
  if (null_ahead()) {
    ++column_;
    return std::nullopt;
  }
  return real();
}

std::optional<std::string> RowReader::optional_text() {
  if (null_ahead()) {
    ++column_;
    return std::nullopt;
  }
  return text();
}

}  // namespace quor
