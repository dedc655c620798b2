#pragma once

#include "core/register/register_filter.h"

#include <cstdint>
#include <string>

namespace quor {

struct RowSums {
  std::int64_t count = 0;
  double amount = 0;  // not rounded: the caller adds to it before rounding
};

// The count and amount of the rows of `transactions` named t that `rows` and the search keep.
// Every match has to be read, so a pooled read sums ranges of ids side by side on spare
// readers, all in one state of the file.
RowSums search_sums(Connection& db, const Conditions& rows, const std::string& search);

}  // namespace quor
