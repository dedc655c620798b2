#include "core/receipts/receipt_text.h"

#include "core/money/cents.h"
#include "core/platform/unicode_text.h"
#include "core/receipts/receipt_texts.h"
#include "core/review/phrase_match.h"
#include "core/review/rand_amount.h"

#include <cmath>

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

// True when the digits that end at `at` (inclusive) follow a word's "R" and any blanks.
bool ends_rand_digits(std::string_view text, std::size_t at) {
  std::size_t start = at + 1;
  while (start > 0 && is_ascii_digit(text[start - 1])) --start;
  while (start > 0 && text[start - 1] == ' ') --start;
  return start > 0 && text[start - 1] == 'R' && word_starts_at(text, start - 1);
}

// What a slip's small decimal point is misread as, or lost to: after an "R" price's digits and
// before its two cents these can mean nothing else.
bool is_misread_point(char c) {
  return c == '-' || c == '=' || c == '~' || c == ' ';
}

}  // namespace

std::string join_split_prices(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    joined += text[at];
    if (!is_ascii_digit(text[at])) continue;
    if (at + 1 < text.size() && is_misread_point(text[at + 1]) && cents_at(text, at + 2) &&
        ends_rand_digits(text, at)) {
      joined += '.';
      ++at;
      continue;
    }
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
  const ReceiptTotals totals = read_receipt_totals(lines);
  receipt.items = extract_line_items(lines, totals.items_end);
  ReceiptVat vat = vat_of_total(totals.vat.value_or(0), totals.total);
  receipt.subtotal = vat.subtotal;
  receipt.vat = vat.vat;
  double items = 0;
  for (const ReceiptItem& item : receipt.items) items += item.total;
  items = round_cents(items);
  receipt.total = totals.total > 0 ? totals.total : items;
  // The items are checked against the total the slip prints; any disagreement is the user's to
  // look at, line by line.
  std::string items_doubt;
  if (totals.total <= 0)
    items_doubt = receipt_texts::kNoTotal;
  else if (std::abs(items - totals.total) >= 0.005)
    items_doubt = receipt_texts::items_disagree(items, totals.total);
  if (!items_doubt.empty()) {
    receipt.doubts.push_back(items_doubt);
    for (ReceiptItem& item : receipt.items) item.doubt = items_doubt;
  }
  for (const std::string& line : totals.unread_lines)
    receipt.doubts.push_back(receipt_texts::unread_line(line));
  receipt.confidence = confidence;
  receipt.raw_text = std::string(text);
  return receipt;
}

}  // namespace quor
