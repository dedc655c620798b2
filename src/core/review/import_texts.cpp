/*
 * Builds the refusal messages that carry a path, a bank id or a row's own text; the callers throw
 * or show the result as it is.
 */
#include "core/review/import_texts.h"

namespace quor::import_texts {
namespace {

// Quotation marks inside the text are not escaped, as the result is meant for reading and not for
// parsing.
std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string cannot_open(std::string_view path) {
  return "Couldn't open " + std::string(path);
}

std::string unknown_bank(std::string_view bank_id) {
  return "Unknown bank: " + quoted(bank_id);
}

// The list must not be empty, or the sentence would name nothing. The wording follows the full
// count, not the number named: seven descriptions give five names and " and 2 more", while a
// single one switches both halves to the singular.
std::string rows_without_date(const std::vector<std::string>& descriptions) {
  constexpr std::size_t kNamed = 5;
  std::string text =
      descriptions.size() == 1 ? "This row has no date: " : "These rows have no date: ";
  for (std::size_t i = 0; i < descriptions.size() && i < kNamed; ++i)
    text += (i > 0 ? ", " : "") + quoted(descriptions[i]);
  if (descriptions.size() > kNamed)
    text += " and " + std::to_string(descriptions.size() - kNamed) + " more";
  return text + (descriptions.size() == 1 ? ". Pick a date for it, or leave it out."
                                          : ". Pick a date for each, or leave them out.");
}

std::string bad_amount(std::string_view description, std::string_view typed) {
  return "The amount of " + quoted(description) + " must be a number: " + quoted(typed);
}

std::string amount_not_finite(std::string_view description) {
  return "The amount of " + quoted(description) + " must be a finite number";
}

std::string amount_too_large(std::string_view description) {
  return "The amount of " + quoted(description) + " is too large.";
}

std::string bad_quantity(std::string_view description, std::string_view typed) {
  return "The quantity of " + quoted(description) +
         " must be a whole number of 1 or more: " + quoted(typed);
}

}  // namespace quor::import_texts
