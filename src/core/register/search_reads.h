#pragma once

#include "core/register/register_filter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Reads of a search that may have to test every row: a short text (the index needs three
// characters), or every match of a common one. A pooled read runs them in ranges of ids side
// by side on spare readers, all in one state of the file (ReadParts).

struct RowSums {
  std::int64_t count = 0;
  double amount = 0;  // not rounded: the caller adds to it before rounding

  RowSums& operator+=(const RowSums& part) {
    count += part.count;
    amount += part.amount;
    return *this;
  }
};

// The count and amount of the rows of `transactions` named t that `rows` and the search keep.
RowSums search_sums(Connection& db, const Conditions& rows, const std::string& search);

struct SearchPage {
  std::vector<std::int64_t> ids;
  // The count and amount of every match, when finding the page read every row anyway.
  std::optional<RowSums> sums;
};

// A page of those rows: newest first (by date, then id), from `offset`, at most `limit`. A text
// the index narrows, or one met often among the newest rows, is read in date order; a rare one
// is met only by reading every row, whose parts each keep their newest.
SearchPage search_page(Connection& db, const Conditions& rows, const std::string& search,
                       std::int64_t offset, std::int64_t limit);

}  // namespace quor
