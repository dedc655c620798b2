/*
 * Turns the text of a receipt into a ParsedReceipt by cutting it into trimmed lines and running
 * one detector after another over them. The detectors share the same lines, and the total is found
 * before the VAT because the VAT detection takes it as input.
 */
#include "core/import/receipt_text.h"

#include "core/import/rand_amount.h"
#include "core/money/cents.h"
#include "core/platform/unicode_text.h"

namespace quor {

std::vector<std::string> receipt_lines(std::string_view text) {
  std::vector<std::string> lines;
  // The bound is <= so that text after the last newline is taken as a line. With "a\n" the final
  // pass sees an empty piece, which is dropped like any other blank line.
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string line = trim_blanks(text.substr(from, end - from));
    if (!line.empty()) lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

ParsedReceipt parse_receipt_text(std::string_view text, double confidence, const CivilDate& today) {
  const std::vector<std::string> lines = receipt_lines(text);
  ParsedReceipt receipt;
  receipt.store_name = detect_store_name(lines);
  receipt.date = detect_receipt_date(lines, today);
  receipt.items = extract_line_items(lines);
  const double detected_total = detect_receipt_total(lines);
  ReceiptVat vat = detect_receipt_vat(lines, detected_total);
  receipt.subtotal = vat.subtotal;
  receipt.vat = vat.vat;
  if (detected_total > 0) {
    receipt.total = detected_total;
  } else {
    // Without a positive detected total, the item totals are added and then rounded: 10.10 and
    // 5.05 give 15.15. The VAT detection has already run with the detected value, not this sum.
    for (const ReceiptItem& item : receipt.items) receipt.total += item.total;
    receipt.total = round_cents(receipt.total);
  }
  receipt.confidence = confidence;
  receipt.raw_text = std::string(text);
  return receipt;
}

}  // namespace quor
