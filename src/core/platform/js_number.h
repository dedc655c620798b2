#pragma once

#include <string>

namespace quor {

// Numbers written as text exactly as the pages' JavaScript writes them, so a notification text,
// a field's text, a backup or a CSV export reads the same whichever side composed it.

// Number.prototype.toString: the shortest decimal form that reads back as the same double,
// without grouping or trailing zeros (1500, 99.5, 0.1); exponent form from 1e21 and below 1e-6.
std::string js_number_text(double value);

// Math.round: the nearest whole number, halves upward (2.5 gives 3, -2.5 gives -2).
double js_round(double value);

}  // namespace quor
