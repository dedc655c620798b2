#pragma once

namespace quor {

// `value` rounded to whole cents, halves away from zero (2.345 gives 2.35, -2.345 gives -2.35),
// on the double's exact value as Number.prototype.toFixed rounds it; a figure that rounds to 0
// is +0, so it never shows a sign. Amounts are stored as binary fractions: a card paid off with
// -761.83, -1176.89 and +1938.72 sums to -2.27e-13, so every balance, total or sum is rounded
// with this before it is compared, classified or sent. Values beyond 1e15 hold no cents and
// come back as they are, as do infinities and NaN.
double round_cents(double value);

}  // namespace quor
