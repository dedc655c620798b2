// The total and the VAT of a receipt.
#include "core/money/cents.h"
#include "core/receipts/receipt_labels.h"
#include "core/receipts/receipt_text.h"
#include "core/review/phrase_match.h"
#include "core/review/rand_amount.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace quor {
namespace {

// The phrases that name the amount to pay, before its price ("TOTAL: R41.49").
constexpr std::array<std::string_view, 10> kTotalBefore = {
    "amount due", "amount payable", "amount owing", "r total",    "total",
    "total due",  "total payable",  "total amount", "please pay", "grand total"};
// The words that follow a price that is the amount to pay ("41.49 TOTAL").
constexpr std::array<std::string_view, 3> kTotalAfter = {"total", "due", "payable"};

constexpr std::size_t npos = std::string_view::npos;

// `at` past optional white space, an optional ":" or ".", and optional white space.
std::size_t skip_label_end(std::string_view line, std::size_t at) {
  at = skip_spaces(line, at);
  if (at < line.size() && (line[at] == ':' || line[at] == '.')) ++at;
  return skip_spaces(line, at);
}

// A total phrase starting a word at `at`, then its price.
std::optional<PriceMatch> total_before_at(std::string_view line, std::size_t at) {
  if (!word_starts_at(line, at)) return std::nullopt;
  for (std::string_view phrase : kTotalBefore) {
    std::size_t end = match_phrase(line, at, phrase);
    if (end == npos) continue;
    if (auto price = match_price_at(line, skip_label_end(line, end), true)) return price;
  }
  return std::nullopt;
}

// A price at `at` followed by a total word.
std::optional<PriceMatch> total_after_at(std::string_view line, std::size_t at) {
  std::optional<PriceMatch> price = match_price_at(line, at, true);
  if (!price) return std::nullopt;
  std::size_t word = skip_spaces(line, price->end);
  for (std::string_view after : kTotalAfter)
    if (match_phrase(line, word, after) != npos) return price;
  return std::nullopt;
}

template <class Match>
double leftmost_amount(std::string_view line, Match match) {
  for (std::size_t at = 0; at < line.size(); ++at)
    if (auto price = match(line, at)) return parse_rand_amount(price->amount);
  return 0;
}

// A line whose only whole-word "total" is that of a "sub total" ("SUB TOTAL", "subtotal").
bool is_sub_total_line(std::string_view line) {
  std::vector<std::pair<std::size_t, std::size_t>> sub_totals;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (!word_starts_at(line, at)) continue;
    std::size_t end = match_phrase(line, at, "sub total");
    if (end != npos && word_ends_at(line, end)) sub_totals.emplace_back(at, end);
  }
  if (sub_totals.empty()) return false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (!word_starts_at(line, at)) continue;
    std::size_t end = match_phrase(line, at, "total");
    if (end == npos || !word_ends_at(line, end)) continue;
    bool inside = false;
    for (auto [from, to] : sub_totals) inside = inside || (at >= from && end <= to);
    if (!inside) return false;
  }
  return true;
}

// "VAT", "V.A.T." (each point optional) at `at`: where it ends, or npos.
std::size_t vat_word_end(std::string_view line, std::size_t at) {
  for (char letter : {'v', 'a', 't'}) {
    if (at >= line.size() || ascii_lower(line[at]) != letter) return npos;
    ++at;
    if (at < line.size() && line[at] == '.') ++at;
  }
  return at;
}

// The rate after the word: "@ 15%", "15%" or "(15%)", white space between the parts.
std::size_t vat_rate_end(std::string_view line, std::size_t at) {
  for (std::string_view rate : {"@ 15 %", "15 %", "( 15 % )"})
    if (std::size_t end = match_phrase(line, skip_spaces(line, at), rate); end != npos) return end;
  return npos;
}

std::optional<PriceMatch> vat_at(std::string_view line, std::size_t at) {
  std::size_t word_end = vat_word_end(line, at);
  if (word_end == npos) return std::nullopt;
  for (std::size_t after : {vat_rate_end(line, word_end), word_end}) {
    if (after == npos) continue;
    if (auto price = match_price_at(line, skip_label_end(line, after), true)) return price;
  }
  return std::nullopt;
}

}  // namespace

double total_on_line(std::string_view line) {
  if (is_sub_total_line(line)) return 0;
  if (double amount = leftmost_amount(line, total_before_at); amount > 0) return amount;
  return std::max(0.0, leftmost_amount(line, total_after_at));
}

std::optional<double> vat_on_line(std::string_view line) {
  for (std::size_t at = 0; at < line.size(); ++at)
    if (std::optional<PriceMatch> price = vat_at(line, at)) return parse_rand_amount(price->amount);
  return std::nullopt;
}

double detect_receipt_total(const std::vector<std::string>& lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (double amount = total_on_line(*line); amount > 0) return amount;
  return 0;
}

ReceiptVat detect_receipt_vat(const std::vector<std::string>& lines, double total) {
  std::optional<double> vat;
  for (auto line = lines.begin(); line != lines.end() && !vat; ++line) vat = vat_on_line(*line);
  return vat_of_total(vat.value_or(0), total);
}

ReceiptVat vat_of_total(double vat, double total) {
  if (vat == 0 && total > 0) vat = round_cents(total * RECEIPT_VAT_RATE / (1 + RECEIPT_VAT_RATE));
  return {total > 0 ? round_cents(total - vat) : 0, vat};
}

ReceiptTotals read_receipt_totals(const std::vector<std::string>& lines) {
  ReceiptTotals read;
  read.items_end = lines.size();
  read.total = detect_receipt_total(lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const LineLabel label = line_label(line);
    // A total line without an amount ("TOTAL ENERGIES" over a fuel slip, "TOTAL ITEMS 4") ends
    // nothing.
    const bool names_total =
        total_on_line(line) > 0 ||
        (label == LineLabel::total && (find_price(line) || holds_unread_amount(line)));
    if (read.items_end == lines.size() && names_total) read.items_end = i;
    if (!read.vat) read.vat = vat_on_line(line);
    if (label != LineLabel::none && holds_unread_amount(line)) read.unread_lines.push_back(line);
  }
  // A total or VAT line whose word was misread still names its amount, when none reads plainly.
  for (auto line = lines.rbegin(); line != lines.rend() && read.total <= 0; ++line)
    read.total = labelled_amount(*line, LineLabel::total).value_or(0);
  for (auto line = lines.begin(); line != lines.end() && !read.vat; ++line)
    read.vat = labelled_amount(*line, LineLabel::vat);
  return read;
}

}  // namespace quor
