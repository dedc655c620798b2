#include "core/receipts/receipt_text.h"

#include "core/money/cents.h"
#include "core/platform/unicode_text.h"
#include "core/review/phrase_match.h"
#include "core/review/rand_amount.h"

namespace quor {
namespace {

bool is_digit_at(std::string_view text, std::size_t at) {
  return at < text.size() && is_ascii_digit(text[at]);
}

bool is_decimal_mark(char c) {
  return c == '.' || c == ',';
}

// Two digits at `at` that end the number: no third digit, and no decimal mark and digit after
// them ("5, 41.49" is two numbers, not a split 5,41).
bool cents_at(std::string_view text, std::size_t at) {
  if (!is_digit_at(text, at) || !is_digit_at(text, at + 1)) return false;
  const std::size_t after = at + 2;
  if (is_digit_at(text, after)) return false;
  return !(after < text.size() && is_decimal_mark(text[after]) && is_digit_at(text, after + 1));
}

// How many characters to drop at `at`, the position right after a digit, to close up a split
// price: 1 for the blank of "R347 .94" or "R208. 43" and for the second mark of "R79..99";
// 0 when no split price stands there.
std::size_t split_at(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return 0;
  const char first = text[at];
  const char second = text[at + 1];
  if (first == ' ' && is_decimal_mark(second) && cents_at(text, at + 2)) return 1;
  if (is_decimal_mark(first) && (second == ' ' || second == first) && cents_at(text, at + 2))
    return 1;
  return 0;
}

}  // namespace

std::string join_split_prices(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    joined += text[at];
    if (!is_ascii_digit(text[at])) continue;
    const std::size_t drop = split_at(text, at + 1);
    if (drop == 0) continue;
    // Keep the decimal mark, drop what split the price from it.
    if (text[at + 1] == ' ') {
      at += 1;
    } else {
      joined += text[at + 1];
      at += 2;
    }
  }
  return joined;
}

std::vector<std::string> receipt_lines(std::string_view text) {
  std::vector<std::string> lines;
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
  const std::vector<std::string> lines = receipt_lines(join_split_prices(text));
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
    for (const ReceiptItem& item : receipt.items) receipt.total += item.total;
    receipt.total = round_cents(receipt.total);
  }
  receipt.confidence = confidence;
  receipt.raw_text = std::string(text);
  return receipt;
}

}  // namespace quor
