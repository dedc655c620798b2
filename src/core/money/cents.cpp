#include "core/money/cents.h"

#include <cmath>

namespace quor {

double round_cents(double value) {
  if (!(std::fabs(value) < 1e15)) return value;
  // In long double, value * 100 is exact, so a tie is decided on the stored value itself.
  const long double cents = std::floor(std::fabs(static_cast<long double>(value)) * 100 + 0.5L);
  if (cents == 0) return 0;
  // A whole number of cents below 2^53 is exact as a double, and one division gives the double
  // nearest to the decimal figure (x.yz), which is what the pages then print.
  const double rounded = static_cast<double>(cents) / 100;
  return value < 0 ? -rounded : rounded;
}

}  // namespace quor
