#pragma once

#include <string>
#include <string_view>

namespace quor {

// The texts that start with `prefix` are those from `prefix` up to, not including, this one
// (SQLite compares text byte by byte), so "column >= prefix AND column < prefix_end(prefix)"
// selects them through an index where "substr(column, 1, n) = prefix" reads every row. The
// last byte of `prefix` must be below 0xFF, as in a month "YYYY-MM".
inline std::string prefix_end(std::string_view prefix) {
  std::string end(prefix);
  if (!end.empty()) end.back() = static_cast<char>(end.back() + 1);
  return end;
}

}  // namespace quor
