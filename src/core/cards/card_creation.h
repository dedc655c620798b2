#pragma once

#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// A new card from the "New Card / Account" form, its fields as typed. The member initialisers
// are the form's defaults. The number fields are read as typed amounts
// (core/money/money_text.h).
struct NewCardForm {
  std::string name;
  std::string type = "checking";
  std::string purpose;  // empty: no purpose
  std::string segment = "personal";
  std::string loyalty_program;  // wallet only
  std::string points_balance;   // wallet only
  std::string points_expiry;    // wallet only
  std::string starting_balance;
  std::string overdraft_limit;  // stored for checking and credit only
  std::string credit_limit;     // credit only, as the next two
  std::string min_payment;
  std::string due_date;
  std::string spending_limit;
  std::string color = "#3ddcff";
};

// The message of the first check the form fails, in the form's order, or nullopt when it
// passes: "Please enter a card name.", "Starting balance must be a number.", "Overdraft limit
// must be a non-negative number.", "Credit limit must be a positive number." and "Minimum
// payment must be a non-negative number." (credit only), "Spending limit must be a positive
// number.", then "Points balance must be a non-negative number." (wallet only; a lone "."
// would otherwise be stored as a number of points). A number field beyond the largest amount
// fails in its place with "Amount is too large.".
std::optional<std::string> check_new_card(const NewCardForm& form);

struct CardCreation {
  std::optional<std::string> check_message;  // set when a check failed; nothing was written
  std::optional<std::int64_t> id;            // the new card's, once written
};

// Checks the form, then writes the card with its loyalty (wallet), overdraft limit (checking
// and credit), credit terms (credit, even when all three are empty) and spending limit in one
// transaction. A failing write throws and leaves no card behind.
CardCreation create_card(Connection& db, const NewCardForm& form);

}  // namespace quor
