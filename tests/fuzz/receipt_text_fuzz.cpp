// libFuzzer target: any bytes as the text recognised on a receipt, parsed into a receipt and
// a category, down to the JSON the page receives.
#include "core/platform/text_encoding.h"
#include "core/receipts/receipt_json.h"
#include "core/receipts/receipt_text.h"
#include "core/review/import_category.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The command receives JSON text, which is always UTF-8.
  const std::string text =
      quor::replace_invalid_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
  const quor::ParsedReceipt receipt = quor::parse_receipt_text(text, 50, {2026, 5, 10});
  double items = 0;
  for (const quor::ReceiptItem& item : receipt.items) {
    require(!item.description.empty() && item.quantity >= 1);
    require(item.total > 0 && std::isfinite(item.unit_price));
    // An item is doubted for its receipt's first doubt, or not at all.
    require(item.doubt.empty() || item.doubt == receipt.doubts.at(0));
    items += item.total;
  }
  // A reading without a doubt is one whose items add up to the total read from the slip.
  require(!receipt.doubts.empty() || std::abs(items - receipt.total) < 0.005);
  require(std::isfinite(receipt.total) && std::isfinite(receipt.vat) &&
          std::isfinite(receipt.subtotal));
  require(receipt.date.empty() || quor::parse_civil_date(receipt.date).has_value());
  quor::receipt_json(receipt).dump();
  require(!quor::guess_import_category(text).empty());
  return 0;
}
