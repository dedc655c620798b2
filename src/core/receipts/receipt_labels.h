#pragma once

#include <optional>
#include <string_view>

namespace quor {

// What a receipt line's first word reads as when text recognition misread a letter of it: the
// total and the VAT lines, whose misreading would otherwise turn them into items ("T0TAL",
// "TOTAI", "TAL" of a line cut at the paper's dark edge, "VAI", "V4T", "CARD”" with a stray
// mark). The word is compared by its letters and the digits that stand for them (0 for O, 1
// and | for l, 4 for A, 5 for S, 7 for T, 8 for B), in any case:
// - "total" when the word is it, or differs from it by one letter, or is three or more of its
//   letters in a row ("TAL", "OTAL");
// - "vat" when the word is three letters, begins with "v" and differs from it by one letter at
//   most.
enum class LineLabel { none, total, vat };

LineLabel line_label(std::string_view line);

// The amount a line of that label names right after its word, with nothing but marks and the
// digits of a rate between ("T0TAL R334.96", "TOTAL ¥ R334.96", "VAI 15% R43.69"); nullopt for
// a line of another label, or with other words before its price ("TOTAL SAVED R5.00", "VAT
// EXEMPT R50.00"), or without one.
std::optional<double> labelled_amount(std::string_view line, LineLabel label);

// True when the line holds something that was meant as an amount but does not read as a price:
// an "R" followed by a digit ("R334", "R27719"), or digits with a decimal mark and one digit
// ("334.9").
bool holds_unread_amount(std::string_view line);

}  // namespace quor
