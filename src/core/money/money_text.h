#pragma once

// Typed amounts and the largest amount: the two rules every part of the core that takes money
// follows, so that each field and command reads and bounds an amount the same way.
//
// Reading a typed amount (`read_money_text`), the one reading of every money field's text; the
// pages' input filter only keeps what this needs (digits, points and commas), it never reads:
//   - spaces are dropped (blanks, no-break and thin spaces, as "R 25 000,00" is printed);
//   - digits, commas and points are all it reads: a sign or any other character makes the text
//     no number (the money fields take amounts without a sign, and the pages' filter keeps a
//     typed minus so that the field's check refuses it);
//   - with both a comma and a point, the last of them is the decimal separator and the other
//     groups thousands: "25,000.00" and "25.000,00" are 25000;
//   - with commas only, a single comma followed by one or two digits at the end is the decimal
//     separator ("25 000,00" is 25000, "1,5" is 1.5); otherwise commas group thousands
//     ("1,500" is 1500);
//   - with points only, a single point is the decimal separator;
//   - thousands groups must be whole: 1 to 3 digits, then groups of exactly 3 ("1,2,3" and
//     "1,5000" are no numbers), and the decimal separator stands once, after them.
//
// The largest amount (`kLargestAmount`): no amount whose absolute value exceeds 1e12 is read
// or stored, so that sums of them stay finite; the refusal is "Amount is too large." for every
// money field and every writer of an amount (ledger rows, transfers, card limits, recurring
// items, debit orders, budgets, goals, assets, policies, presets, contributions), which check
// with require_amount (core/store/value_checks.h).

#include <optional>
#include <string_view>

namespace quor {

inline constexpr double kLargestAmount = 1e12;
inline constexpr std::string_view kAmountTooLarge = "Amount is too large.";

struct MoneyText {
  enum class Kind { empty, number, not_a_number, too_large };
  Kind kind = Kind::empty;
  double value = 0;  // set for `number` only
};

// The text as the rules above read it; never throws.
MoneyText read_money_text(std::string_view text);

// The text read with the separators already known: `decimal` the decimal separator and
// `grouping` the character between thousands groups (0 for none), which must then be whole
// as above; no space is dropped. For readers whose own rules decide the separators, as a bank
// statement's column does.
MoneyText read_marked_amount(std::string_view text, char decimal, char grouping);

// The amount typed, or nullopt for an empty text or one that is no number; throws
// std::invalid_argument("Amount is too large.") beyond the largest amount.
std::optional<double> parse_money_text(std::string_view text);

// A typed amount above 0, else nullopt; throws as parse_money_text does.
std::optional<double> parse_positive_amount(std::string_view text);

// A number typed into a field that is no amount (a rate, a term, an age, a count), read as an
// amount is, so "12,5" is 12.5 there too; nullopt for an empty text, no number, or one beyond
// the largest amount. A minus makes it no number, as it does an amount: no field the user types
// into takes a value below 0, so "-5" is refused (or gives no figure) where the field stands,
// never read as 5 or as -5.
std::optional<double> parse_number(std::string_view text);

}  // namespace quor
