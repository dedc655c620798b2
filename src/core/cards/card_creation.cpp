/*
 * Creates a card from the texts of the form. The number texts are read once into FormNumbers,
 * first_failure runs the checks over them, and the same values are then written, so what was
 * checked is what is stored. The write has two steps in one transaction: the account row is
 * inserted, then its details are set by id. The card's type decides which checks apply and which
 * details are written.
 */
#include "core/cards/card_creation.h"

#include "core/cards/typed_fields.h"
#include "core/ledger/ledger_accounts.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"

namespace quor {
namespace {

struct FormNumbers {
  MoneyText starting_balance, overdraft_limit, credit_limit, min_payment, spending_limit,
      points_balance;
};

// The values must follow the order of the members in FormNumbers. They share one type, so a
// swapped pair would still compile.
FormNumbers read_numbers(const NewCardForm& form) {
  return {read_money_text(form.starting_balance), read_money_text(form.overdraft_limit),
          read_money_text(form.credit_limit),     read_money_text(form.min_payment),
          read_money_text(form.spending_limit),   read_money_text(form.points_balance)};
}

std::optional<std::string> null_when_empty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Expects the numbers read from this same form. The name is tested trimmed, just as insert_card
// stores it, so a name of blanks cannot end up empty in the table.
std::optional<std::string> first_failure(const NewCardForm& form, const FormNumbers& n) {
  if (trim_blanks(form.name).empty()) return "Please enter a card name.";
  const bool credit = form.type == "credit";
  struct Check {
    bool applies;
    const MoneyText& field;
    FieldRule rule;
    const char* message;
  };
  // The order of the rows is the order in which failures are reported. A row that does not apply
  // is skipped: a credit limit of "." on a savings card passes. The overdraft limit is checked for
  // every type, although write_details leaves it out for savings and wallet.
  const Check checks[] = {
      {true, n.starting_balance, FieldRule::any_number, "Starting balance must be a number."},
      {true, n.overdraft_limit, FieldRule::at_least_zero,
       "Overdraft limit must be a non-negative number."},
      {credit, n.credit_limit, FieldRule::above_zero, "Credit limit must be a positive number."},
      {credit, n.min_payment, FieldRule::at_least_zero,
       "Minimum payment must be a non-negative number."},
      {true, n.spending_limit, FieldRule::above_zero, "Spending limit must be a positive number."},
      {form.type == "wallet", n.points_balance, FieldRule::at_least_zero,
       "Points balance must be a non-negative number."},
  };
  for (const Check& check : checks)
    if (check.applies)
      if (std::optional<std::string> failure =
              field_failure(check.field, check.rule, check.message))
        return failure;
  return std::nullopt;
}

std::int64_t insert_card(Connection& db, const NewCardForm& form, const FormNumbers& numbers) {
  NewAccount account;
  account.name = trim_blanks(form.name);
  account.type = form.type;
  account.color = form.color;
  account.starting_balance = field_value(numbers.starting_balance).value_or(0);
  account.purpose = null_when_empty(form.purpose);
  account.segment = form.segment;
  return create_account(db, account).last_insert_id;
}

// Needs the row to exist already, and relies on the caller's transaction to undo the insert if one
// of its steps throws.
void write_details(Connection& db, std::int64_t id, const NewCardForm& form,
                   const FormNumbers& numbers) {
  const bool credit = form.type == "credit";
  if (form.type == "wallet") {
    require_stored(rule_of("accounts", "points_expiry"), null_when_empty(form.points_expiry),
                   "Points expiry date");
    LoyaltySettings loyalty;
    // A program of blanks alone counts as none; any other is stored as typed, with the blanks
    // around it. The conversion rate is not set here, so a new wallet gets the default of
    // LoyaltySettings.
    if (!trim_blanks(form.loyalty_program).empty()) loyalty.program = form.loyalty_program;
    loyalty.points = field_value(numbers.points_balance).value_or(0);
    loyalty.expiry = null_when_empty(form.points_expiry);
    set_account_loyalty(db, id, loyalty);
  }
  // An empty limit makes no write, since a new row already holds NULL there. The credit terms
  // below are written without such a test.
  if ((form.type == "checking" || credit) && field_value(numbers.overdraft_limit))
    set_account_overdraft_limit(db, id, field_value(numbers.overdraft_limit));
  if (credit) {
    require_stored(rule_of("accounts", "min_payment_due_date"), null_when_empty(form.due_date),
                   "Due date");
    set_account_credit_terms(db, id, field_value(numbers.credit_limit),
                             field_value(numbers.min_payment), null_when_empty(form.due_date));
  }
  if (field_value(numbers.spending_limit))
    set_account_spending_limit(db, id, field_value(numbers.spending_limit));
}

}  // namespace

// Needs no database, so a form can be checked before it is submitted; create_card still runs the
// same checks itself.
std::optional<std::string> check_new_card(const NewCardForm& form) {
  return first_failure(form, read_numbers(form));
}

CardCreation create_card(Connection& db, const NewCardForm& form) {
  const FormNumbers numbers = read_numbers(form);
  if (std::optional<std::string> message = first_failure(form, numbers))
    return {.check_message = message, .id = std::nullopt};
  // An exception from either step leaves the lambda and rolls the insert back with it. The id is
  // handed out once the transaction is through.
  return with_transaction(db, [&] {
    const std::int64_t id = insert_card(db, form, numbers);
    write_details(db, id, form, numbers);
    return CardCreation{.check_message = std::nullopt, .id = id};
  });
}

}  // namespace quor
