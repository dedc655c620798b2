/*
 * Splits an amount into its parts before and after VAT, working back from the total or up from the
 * net amount.
 */
#include "core/calculators/vat.h"

#include "core/calculators/typed_fields.h"

namespace quor::tools {

std::optional<VatBreakdown> vat_breakdown(const VatForm& form) {
  auto numbers = numbers_or_zero(form.amount, form.rate);
  if (!numbers) return std::nullopt;
  auto [amount, rate] = *numbers;
  if (amount <= 0 || rate < 0) return std::nullopt;
  VatBreakdown out;
  out.rate = rate;
  if (form.mode == "incl") {
    out.incl = amount;
    // 115 at 15 % is 115 / 1.15 = 100, leaving 15 as VAT.
    out.excl = amount / (1 + rate / 100);
    out.vat = amount - out.excl;
  } else {
    out.excl = amount;
    out.vat = amount * rate / 100;
    out.incl = amount + out.vat;
  }
  if (!all_finite(out.excl, out.vat, out.incl)) return std::nullopt;
  return out;
}

}  // namespace quor::tools
