#pragma once

#include <string_view>

namespace quor {

// The signed value a statement cell holds: a trailing "Cr" (credit) or "Dr" (debit, negative),
// in any case, decides the sign; without one, parentheses, or "-" or "−" before or after the
// number, make it negative; the number itself is read by parse_rand_amount's comma rule ("1 234,56"
// and "R 1,234.56" are both 1234.56). 0 when the cell holds no number.
double read_statement_amount(std::string_view cell);

}  // namespace quor
