#pragma once

#include <optional>
#include <string>

namespace quor::tools {

struct VatForm {
  std::string mode;  // "incl": the amount includes VAT; anything else: it excludes VAT
  std::string amount;
  std::string rate;  // percent; blank reads as 0 %
};

struct VatBreakdown {
  double excl = 0;
  double vat = 0;
  double incl = 0;
  double rate = 0;  // as read, which the breakdown names
};

// nullopt when the amount is blank, no number or not above 0, or the rate is no number or
// below 0.
std::optional<VatBreakdown> vat_breakdown(const VatForm& form);

}  // namespace quor::tools
