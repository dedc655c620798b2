// The priced lines of a receipt as items.
#include "core/money/cents.h"
#include "core/platform/unicode_text.h"
#include "core/receipts/receipt_labels.h"
#include "core/receipts/receipt_text.h"
#include "core/review/phrase_match.h"
#include "core/review/rand_amount.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quor {
namespace {

// Lines that open like a receipt's totals, payment or small print, never an item. "sub-total"
// joins the list so that a hyphenated subtotal is not bought as an item.
constexpr std::array<std::string_view, 39> kNotItemOpenings = {
    "total",    "sub total", "vat",     "amount",   "balance",  "change",  "cash",     "card",
    "payment",  "thank",     "welcome", "save",     "saved",    "saving",  "loyalty",  "rewards",
    "points",   "barcode",   "ref",     "auth",     "terminal", "---",     "===",      "***",
    "receipt",  "invoice",   "tax",     "date",     "time",     "cashier", "till",     "kiosk",
    "delivery", "tip",       "service", "discount", "promo",    "coupon",  "sub-total"};

// A price of exactly this much still makes an item; a higher one does not.
constexpr double kMaxItemPrice = 100000;

// Asked in two places: a line refused here is neither priced nor added to the description of a
// later item.
bool is_skip_line(std::string_view line) {
  return line_label(line) != LineLabel::none ||
         std::any_of(kNotItemOpenings.begin(), kNotItemOpenings.end(),
                     [&](std::string_view opening) { return begins_with_word(line, opening); });
}

// Counts UTF-8 code points by leaving out the continuation bytes, so an accented letter does not
// make a short line look longer.
std::size_t length_of(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::size_t digits_end(std::string_view text, std::size_t at = 0) {
  while (at < text.size() && is_ascii_digit(text[at])) ++at;
  return at;
}

// "2 x", "2*", "3 ea", "3 each", "3 @" at the start: where the marker ends, or npos.
std::size_t quantity_marker_end(std::string_view line, bool per_each) {
  // Without `per_each` the marker may touch the number, as in "2x"; with it white space is needed,
  // so "3 ea" counts and "3ea" does not.
  std::size_t digits = digits_end(line);
  if (digits == 0) return std::string_view::npos;
  std::size_t at = skip_spaces(line, digits);
  if (!per_each) {
    bool times = at < line.size() && (line[at] == 'x' || line[at] == 'X' || line[at] == '*');
    return times ? at + 1 : std::string_view::npos;
  }
  if (at == digits) return std::string_view::npos;
  // "each" is tried before "ea", its own beginning, so the longer marker is taken whole.
  for (std::string_view marker : {"each", "ea", "@"})
    if (std::size_t end = match_phrase(line, at, marker); end != std::string_view::npos) return end;
  return std::string_view::npos;
}

// A number without a marker belongs to the name: "2 litre milk" is one item.
int line_quantity(std::string_view line) {
  if (quantity_marker_end(line, false) == std::string_view::npos &&
      quantity_marker_end(line, true) == std::string_view::npos)
    return 1;
  long long value = 0;
  // Stops once the value passes 99, so a long run of digits cannot overflow. "12 x" gives 12,
  // while "0 x" and "100 x" fall outside 1 to 99 and count as 1.
  for (std::size_t i = 0; i < digits_end(line) && value <= 99; ++i)
    value = value * 10 + (line[i] - '0');
  return value >= 1 && value <= 99 ? static_cast<int>(value) : 1;
}

// The text should not end in a blank, which would stop the loop at once. "Milk ...." loses its
// dots and then the blank before them.
std::string without_trailing_rule(std::string text) {
  while (!text.empty() &&
         (text.back() == '.' || text.back() == '-' || text.back() == '_' || text.back() == '='))
    text.pop_back();
  return trim_blanks(text);
}

// The line's own text before its price, without a quantity prefix or a trailing rule.
std::string own_description(std::string_view line, std::size_t price_start) {
  std::string text = trim_blanks(line.substr(0, price_start));
  // The second form is looked for in what the first one left. In "2 x Milk" the marker ends at 3
  // and the text goes on from 4, as "Milk".
  for (bool per_each : {false, true}) {
    std::size_t end = quantity_marker_end(text, per_each);
    if (end != std::string_view::npos) text = text.substr(skip_spaces(text, end));
  }
  return without_trailing_rule(std::move(text));
}

struct PriceLine {
  std::size_t index = 0;
  double price = 0;
  std::size_t price_start = 0;
};

std::optional<PriceLine> price_line(const std::vector<std::string>& lines, std::size_t index) {
  const std::string& line = lines[index];
  if (is_skip_line(line) || length_of(line) < 3) return std::nullopt;
  std::optional<PriceMatch> match = find_price(line);
  if (!match) return std::nullopt;
  double price = parse_rand_amount(match->amount);
  // Zero and negative amounts make no item.
  if (price <= 0 || price > kMaxItemPrice) return std::nullopt;
  return PriceLine{index, price, match->start};
}

// "Full cream" above a priced "Milk" becomes "Full cream, Milk"; an empty `own` adds no comma.
std::string join_description(const std::vector<std::string>& collected, const std::string& own) {
  std::string text;
  for (const std::string& line : collected) text += (text.empty() ? "" : ", ") + line;
  if (!own.empty()) text += (text.empty() ? "" : ", ") + own;
  return without_trailing_rule(std::move(text));
}

// The same words in any case at the same unit price count as one item; at another price they stay
// apart.
std::string merge_key(const ReceiptItem& item) {
  return lower_case(item.description) + '\n' + cents_text(item.unit_price);
}

// `keys` and `out` grow together, so a position found in one is valid in the other. The first
// appearance fixes an item's place, spelling and unit price; later ones add to its quantity and
// total.
std::vector<ReceiptItem> merged(const std::vector<ReceiptItem>& items) {
  std::vector<ReceiptItem> out;
  std::vector<std::string> keys;
  for (const ReceiptItem& item : items) {
    std::string key = merge_key(item);
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) {
      out.push_back(item);
      keys.push_back(std::move(key));
      continue;
    }
    ReceiptItem& first = out[static_cast<std::size_t>(found - keys.begin())];
    first.quantity += item.quantity;
    // The totals add up: the rounded unit price times the quantity could lose cents ("3 x Milk
    // 10.00" twice is 20.00, not 6 x 3.33), or all of them (40 x 0.06 has a unit price of 0.00).
    first.total = round_cents(first.total + item.total);
  }
  return out;
}

}  // namespace

// Goes through the lines before `end`, or all of them when `end` is larger. Unpriced lines
// describe the next priced one, and those after the last priced line are dropped.
std::vector<ReceiptItem> extract_line_items(const std::vector<std::string>& lines,
                                            std::size_t end) {
  std::vector<ReceiptItem> items;
  std::size_t boundary = 0;  // the first line after the previous price line
  for (std::size_t index = 0; index < std::min(end, lines.size()); ++index) {
    std::optional<PriceLine> priced = price_line(lines, index);
    if (!priced) continue;
    std::vector<std::string> collected;
    for (std::size_t i = boundary; i < index; ++i)
      if (length_of(lines[i]) >= 2 && !is_skip_line(lines[i])) collected.push_back(lines[i]);
    // Moved on even when no item follows from this line; otherwise a bare "10.00" would be
    // gathered into the next item's description.
    boundary = index + 1;
    std::string description =
        join_description(collected, own_description(lines[index], priced->price_start));
    if (description.empty()) continue;
    const int quantity = line_quantity(lines[index]);
    // The printed price covers the whole line: "3 x Milk 10.00" gives a unit price of 3.33 and
    // keeps 10.00 as the total.
    const double unit = quantity > 1 ? priced->price / quantity : priced->price;
    items.push_back({std::move(description), quantity, round_cents(unit), priced->price});
  }
  return merged(items);
}

}  // namespace quor
