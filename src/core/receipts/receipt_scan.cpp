/*
 * Carries a receipt photograph from the bytes of a picked file to rows the user can review. A scan
 * prepares the picture, recognises its text and parses it; the results of several scans can then
 * be merged into one receipt, and a receipt's items become review rows. One mutex is held for a
 * whole scan, the other just while the progress is copied, so a thread polling the progress does
 * not wait for the scan to end.
 */
#include "core/receipts/receipt_scan.h"

#include "core/money/cents.h"
#include "core/receipts/receipt_texts.h"
#include "core/review/import_category.h"
#include "core/review/import_texts.h"
#include "core/review/picked_file.h"
#include "core/review/rand_amount.h"

namespace quor {

std::string read_receipt_image_file(const std::filesystem::path& path) {
  return read_picked_file(path, kMaxReceiptImageBytes, import_texts::kImageFileTooLarge);
}

ParsedReceipt ReceiptScanner::scan(std::string_view image_bytes, const CivilDate& today) {
  // Locals are destroyed in reverse order, so `done` reports the end before this lock is released.
  // A waiting scan therefore cannot have its loading stage overwritten by the end of this one.
  std::lock_guard scanning(scanning_);
  // Whatever happens below, the progress ends at done, as the page's polling expects.
  struct Done {
    ReceiptScanner& scanner;
    ~Done() { scanner.report({}); }
  } done{*this};
  report({OcrStage::loading, 0});
  PixPtr image = prepare_receipt_image(image_bytes);
  RecognisedText text =
      recognizer_.recognize(image.get(), [this](OcrProgress progress) { report(progress); });
  report({OcrStage::parsing, 95});
  return parse_receipt_text(text.text, text.confidence, today);
}

OcrProgress ReceiptScanner::progress() const {
  std::lock_guard lock(progress_mutex_);
  return progress_;
}

void ReceiptScanner::report(OcrProgress progress) {
  std::lock_guard lock(progress_mutex_);
  progress_ = progress;
}

ParsedReceipt combine_receipts(const std::vector<ParsedReceipt>& receipts) {
  ParsedReceipt combined;
  double confidence_sum = 0;
  for (std::size_t i = 0; i < receipts.size(); ++i) {
    const ParsedReceipt& receipt = receipts[i];
    if (combined.store_name.empty()) combined.store_name = receipt.store_name;
    if (combined.date.empty()) combined.date = receipt.date;
    // Items are appended without merging: the same product on two receipts stays two entries.
    for (const ReceiptItem& item : receipt.items) {
      combined.items.push_back(item);
      combined.total += item.total;
    }
    for (const std::string& doubt : receipt.doubts)
      combined.doubts.push_back(receipts.size() == 1 ? doubt
                                                     : receipt_texts::of_receipt(i + 1, doubt));
    confidence_sum += receipt.confidence;
  }
  combined.total = round_cents(combined.total);
  // A plain mean per receipt, whatever its item count: 80 and 60 give 70. With no receipts the
  // confidence stays 0 instead of dividing by zero.
  if (!receipts.empty()) combined.confidence = confidence_sum / double(receipts.size());
  return combined;
}

std::vector<ImportReviewRow> receipt_review_rows(const ParsedReceipt& receipt,
                                                 std::optional<std::int64_t> account_id,
                                                 const CivilDate& today) {
  const std::string date = receipt.date.empty() ? format_civil_date(today) : receipt.date;
  std::vector<ImportReviewRow> rows;
  rows.reserve(receipt.items.size());
  for (const ReceiptItem& item : receipt.items) {
    ImportReviewRow row;
    row.id = std::int64_t(rows.size());
    row.date = date;
    row.description = item.description;
    row.amount = item.total;
    row.category = guess_import_category(item.description + " " + receipt.store_name);
    row.account_id = account_id;
    // A line whose receipt does not add up is marked, and left for the user to choose.
    row.doubt = item.doubt;
    row.selected = item.doubt.empty();
    // The amount stays the item's total, not the note's product: 6 at a rounded 3.33 may total
    // 20.00, not 19.98.
    if (item.quantity > 1) {
      row.quantity = item.quantity;
      row.line_note = std::to_string(item.quantity) + " x R" + cents_text(item.unit_price);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace quor
