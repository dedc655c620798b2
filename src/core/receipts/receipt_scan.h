#pragma once

#include "core/ocr/receipt_recognizer.h"
#include "core/receipts/receipt_text.h"
#include "core/review/import_review.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// A picture larger than this is no receipt photograph; it is refused before it is read.
inline constexpr std::uintmax_t kMaxReceiptImageBytes = 64ull * 1024 * 1024;

// The picked file's bytes. Throws with the user's text when it cannot be read or is larger
// than kMaxReceiptImageBytes.
std::string read_receipt_image_file(const std::filesystem::path& path);

// Receipt photographs read one at a time: each prepared, recognised and parsed, while another
// thread may ask how far the running one has come. The engine is loaded on the first scan.
class ReceiptScanner {
 public:
  // The parsed receipt of the picture's text, dates judged by `today`. Throws with the user's
  // text when the picture cannot be decoded or the engine fails; progress is back at {done,
  // 100} when it returns or throws.
  ParsedReceipt scan(std::string_view image_bytes, const CivilDate& today);

  // {loading, 0}, {loading, 50} once the engine is loaded, {recognizing, 0..100},
  // {parsing, 95}; {done, 100} while no scan runs.
  OcrProgress progress() const;

 private:
  void report(OcrProgress progress);

  ReceiptRecognizer recognizer_;
  std::mutex scanning_;  // one scan at a time, its progress the one reported
  mutable std::mutex progress_mutex_;
  OcrProgress progress_;
};

// The scanned receipts as one: the first non-empty store name and date, every item in order
// with its doubt, `total` the sum of the items' totals (rounded to cents), `subtotal` and `vat`
// 0, the mean of the confidences, no raw text, every receipt's doubts ("Receipt <k>: " before
// each when there are several). The receipts' own totals and VAT are not carried over.
ParsedReceipt combine_receipts(const std::vector<ParsedReceipt>& receipts);

// One review row per item, `id` its position from 0: the receipt's date (today's local date
// when it has none), the item's description and total as an expense, the category guessed
// from the description and the store name, `quantity` and the line note "<q> x R<unit price,
// two decimals>" for a quantity above 1; an item with a doubt carries it and starts unselected.
std::vector<ImportReviewRow> receipt_review_rows(const ParsedReceipt& receipt,
                                                 std::optional<std::int64_t> account_id,
                                                 const CivilDate& today);

}  // namespace quor
