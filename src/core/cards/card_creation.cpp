#include "core/cards/card_creation.h"

#include "core/ledger/ledger_accounts.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/transaction.h"
#include "core/store/value_checks.h"

#include <charconv>
#include <cmath>

namespace quor {
namespace {

// How a field's text is read: a decimal field holds digits and one point ("12", "12.", ".5");
// a number field may also carry a sign and an exponent, as the browser writes its value.
enum class NumberText { decimal, number_field };

struct FieldNumber {
  bool empty = false;
  std::optional<double> number;  // nullopt for text that is no finite number ("." included)
};

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the leading digits-and-one-point run, 0 when it holds no digit.
std::size_t decimal_length(std::string_view text) {
  std::size_t length = 0, digits = 0;
  bool point = false;
  for (; length < text.size(); ++length) {
    if (is_digit(text[length]))
      ++digits;
    else if (text[length] == '.' && !point)
      point = true;
    else
      break;
  }
  return digits > 0 ? length : 0;
}

// The end of an exponent starting at `at` ("e5", "E-2"), or `at` when there is none.
std::size_t exponent_end(std::string_view text, std::size_t at) {
  if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) return at;
  std::size_t digits = at + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  std::size_t end = digits;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end > digits ? end : std::string_view::npos;
}

std::optional<double> parse_number(std::string_view text, NumberText kind) {
  bool negative = false;
  if (kind == NumberText::number_field && !text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  std::size_t end = decimal_length(text);
  if (end == 0) return std::nullopt;
  if (kind == NumberText::number_field) end = exponent_end(text, end);
  if (end != text.size()) return std::nullopt;
  double value = 0;
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

FieldNumber read_number(const std::string& text, NumberText kind = NumberText::decimal) {
  const std::string trimmed = trim_blanks(text);
  if (trimmed.empty()) return {.empty = true, .number = std::nullopt};
  return {.empty = false, .number = parse_number(trimmed, kind)};
}

struct FormNumbers {
  FieldNumber starting_balance, overdraft_limit, credit_limit, min_payment, spending_limit,
      points_balance;
};

FormNumbers read_numbers(const NewCardForm& form) {
  return {read_number(form.starting_balance),
          read_number(form.overdraft_limit, NumberText::number_field),
          read_number(form.credit_limit),
          read_number(form.min_payment),
          read_number(form.spending_limit),
          read_number(form.points_balance)};
}

bool empty_or_at_least_zero(const FieldNumber& field) {
  return field.empty || (field.number && *field.number >= 0);
}

bool empty_or_above_zero(const FieldNumber& field) {
  return field.empty || (field.number && *field.number > 0);
}

std::optional<double> value_or_null(const FieldNumber& field) {
  return field.empty ? std::nullopt : field.number;
}

std::optional<std::string> null_when_empty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> first_failure(const NewCardForm& form, const FormNumbers& numbers) {
  const bool credit = form.type == "credit";
  if (trim_blanks(form.name).empty()) return "Please enter a card name.";
  if (!numbers.starting_balance.empty && !numbers.starting_balance.number)
    return "Starting balance must be a number.";
  if (!empty_or_at_least_zero(numbers.overdraft_limit))
    return "Overdraft limit must be a non-negative number.";
  if (credit && !empty_or_above_zero(numbers.credit_limit))
    return "Credit limit must be a positive number.";
  if (credit && !empty_or_at_least_zero(numbers.min_payment))
    return "Minimum payment must be a non-negative number.";
  if (!empty_or_above_zero(numbers.spending_limit))
    return "Spending limit must be a positive number.";
  if (form.type == "wallet" && !empty_or_at_least_zero(numbers.points_balance))
    return "Points balance must be a non-negative number.";
  return std::nullopt;
}

std::int64_t insert_card(Connection& db, const NewCardForm& form, const FormNumbers& numbers) {
  NewAccount account;
  account.name = trim_blanks(form.name);
  account.type = form.type;
  account.color = form.color;
  account.starting_balance = numbers.starting_balance.number.value_or(0);
  account.purpose = null_when_empty(form.purpose);
  account.segment = form.segment;
  return create_account(db, account).last_insert_id;
}

void write_details(Connection& db, std::int64_t id, const NewCardForm& form,
                   const FormNumbers& numbers) {
  const bool credit = form.type == "credit";
  if (form.type == "wallet") {
    require_optional_date(null_when_empty(form.points_expiry), "Points expiry date");
    LoyaltySettings loyalty;
    if (!trim_blanks(form.loyalty_program).empty()) loyalty.program = form.loyalty_program;
    loyalty.points = numbers.points_balance.number.value_or(0);
    loyalty.expiry = null_when_empty(form.points_expiry);
    set_account_loyalty(db, id, loyalty);
  }
  if ((form.type == "checking" || credit) && !numbers.overdraft_limit.empty)
    set_account_overdraft_limit(db, id, numbers.overdraft_limit.number);
  if (credit) {
    require_optional_date(null_when_empty(form.due_date), "Due date");
    set_account_credit_terms(db, id, value_or_null(numbers.credit_limit),
                             value_or_null(numbers.min_payment), null_when_empty(form.due_date));
  }
  if (!numbers.spending_limit.empty)
    set_account_spending_limit(db, id, numbers.spending_limit.number);
}

}  // namespace

std::optional<std::string> check_new_card(const NewCardForm& form) {
  return first_failure(form, read_numbers(form));
}

CardCreation create_card(Connection& db, const NewCardForm& form) {
  const FormNumbers numbers = read_numbers(form);
  if (std::optional<std::string> message = first_failure(form, numbers))
    return {.check_message = message, .id = std::nullopt};
  return with_transaction(db, [&] {
    const std::int64_t id = insert_card(db, form, numbers);
    write_details(db, id, form, numbers);
    return CardCreation{.check_message = std::nullopt, .id = id};
  });
}

}  // namespace quor
