#include "core/cards/accounts_page_saves.h"

#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/transaction.h"

#include <charconv>
#include <cmath>

namespace quor {
namespace {

// The messages of the checks, as the user reads them.
constexpr std::string_view kOverdraftLimitInvalid = "Enter a valid, non-negative overdraft limit";
constexpr std::string_view kCreditLimitInvalid = "Credit limit must be a positive number.";
constexpr std::string_view kMinPaymentInvalid = "Minimum payment must be a non-negative number.";
constexpr std::string_view kSpendingLimitInvalid = "Spending limit must be a positive number.";
constexpr std::string_view kRateInvalid = "Enter a valid, non-negative rate.";
constexpr std::string_view kAmountInvalid = "Enter a valid, non-negative amount.";
constexpr std::string_view kPointsInvalid = "Enter a valid, non-negative points balance.";

// A number field's text: empty, a finite number, or anything else ("." , "1e999", "abc").
struct FieldNumber {
  bool empty = false;
  std::optional<double> number;  // nullopt for text that is not a finite number
};

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Locale-free: a point is the decimal mark whatever the user's locale.
FieldNumber read_number(std::string_view text) {
  const std::string_view digits = trimmed(text);
  if (digits.empty()) return {.empty = true, .number = std::nullopt};
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
    return {.empty = false, .number = std::nullopt};
  return {.empty = false, .number = value};
}

bool is_empty_or(const FieldNumber& field, bool (*acceptable)(double)) {
  return field.empty || (field.number && acceptable(*field.number));
}

bool at_least_zero(double value) {
  return value >= 0;
}
bool above_zero(double value) {
  return value > 0;
}

std::optional<double> value_or_null(const FieldNumber& field) {
  return field.empty ? std::nullopt : field.number;
}

std::optional<std::string> none_when_empty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

CheckMessage refused(std::string_view message) {
  return std::string(message);
}

}  // namespace

CheckMessage save_overdraft_limit(Connection& db, std::int64_t id, std::string_view limit) {
  const FieldNumber field = read_number(limit);
  if (!is_empty_or(field, at_least_zero)) return refused(kOverdraftLimitInvalid);
  set_account_overdraft_limit(db, id, value_or_null(field));
  return std::nullopt;
}

CheckMessage save_credit_settings(Connection& db, std::int64_t id, const CreditSettingsForm& form) {
  const FieldNumber credit_limit = read_number(form.credit_limit);
  const FieldNumber min_payment = read_number(form.min_payment_amount);
  const FieldNumber spending_limit = read_number(form.spending_limit);
  if (!is_empty_or(credit_limit, above_zero)) return refused(kCreditLimitInvalid);
  if (!is_empty_or(min_payment, at_least_zero)) return refused(kMinPaymentInvalid);
  if (!is_empty_or(spending_limit, above_zero)) return refused(kSpendingLimitInvalid);
  with_transaction(db, [&] {
    set_account_credit_terms(db, id, value_or_null(credit_limit), value_or_null(min_payment),
                             none_when_empty(form.min_payment_due_date));
    set_account_spending_limit(db, id, value_or_null(spending_limit));
  });
  return std::nullopt;
}

CheckMessage save_interest_rate(Connection& db, std::int64_t id, std::string_view rate,
                                const std::string& interest_type,
                                const std::string& compound_frequency) {
  const FieldNumber field = read_number(rate);
  if (!is_empty_or(field, at_least_zero)) return refused(kRateInvalid);
  // A rate of 0 is stored as no rate, so every page reads "no interest rate set".
  std::optional<double> stored = value_or_null(field);
  if (stored == 0.0) stored.reset();
  set_account_interest(db, id, stored, interest_type, compound_frequency);
  return std::nullopt;
}

CheckMessage save_monthly_payment(Connection& db, std::int64_t id, std::string_view amount) {
  const FieldNumber field = read_number(amount);
  if (!is_empty_or(field, at_least_zero)) return refused(kAmountInvalid);
  set_account_credit_monthly_payment(db, id, value_or_null(field));
  return std::nullopt;
}

CheckMessage save_loyalty_info(Connection& db, std::int64_t id, const LoyaltyForm& form) {
  const FieldNumber points = read_number(form.points);
  if (!is_empty_or(points, at_least_zero)) return refused(kPointsInvalid);
  const FieldNumber conversion_rate = read_number(form.conversion_rate);
  LoyaltySettings loyalty;
  loyalty.program = none_when_empty(form.program);
  loyalty.points = points.number.value_or(0);
  loyalty.expiry = none_when_empty(form.expiry);
  const double rate = conversion_rate.number.value_or(0);
  loyalty.conversion_rate = rate == 0 ? 100 : rate;
  set_account_loyalty(db, id, loyalty);
  return std::nullopt;
}

}  // namespace quor
