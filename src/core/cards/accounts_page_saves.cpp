/*
 * Saves the settings forms of a card from the typed texts. A number text is read into a MoneyText,
 * checked against a rule, and its value handed to a ledger setter for the account id. The checks
 * of a save come before its first setter call, so a refused form leaves the row alone; nullopt as
 * the answer means the save went through. An empty number text passes the checks and comes out of
 * field_value as nullopt, which clears a limit, rate or payment, while the loyalty save puts a
 * default in its place.
 */
#include "core/cards/accounts_page_saves.h"

#include "core/cards/typed_fields.h"
#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/transaction.h"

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
constexpr std::string_view kConversionRateInvalid = "Enter a valid, non-negative conversion rate.";

// Makes an empty text NULL in the column instead of an empty string. The test is for length zero,
// so a text of blanks is passed on as it stands.
std::optional<std::string> none_when_empty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

CheckMessage save_overdraft_limit(Connection& db, std::int64_t id, std::string_view limit) {
  const MoneyText field = read_money_text(limit);
  if (CheckMessage failure = field_failure(field, FieldRule::at_least_zero, kOverdraftLimitInvalid))
    return failure;
  // A typed "0" passes at_least_zero and is stored as 0, which is not the same as the NULL an
  // empty text leaves.
  set_account_overdraft_limit(db, id, field_value(field));
  return std::nullopt;
}

CheckMessage save_credit_settings(Connection& db, std::int64_t id, const CreditSettingsForm& form) {
  const MoneyText credit_limit = read_money_text(form.credit_limit);
  const MoneyText min_payment = read_money_text(form.min_payment_amount);
  const MoneyText spending_limit = read_money_text(form.spending_limit);
  // With "0" as credit limit and "-1" as minimum payment both checks would fail, and the credit
  // limit's message is the one returned.
  if (CheckMessage failure =
          field_failure(credit_limit, FieldRule::above_zero, kCreditLimitInvalid))
    return failure;
  if (CheckMessage failure =
          field_failure(min_payment, FieldRule::at_least_zero, kMinPaymentInvalid))
    return failure;
  if (CheckMessage failure =
          field_failure(spending_limit, FieldRule::above_zero, kSpendingLimitInvalid))
    return failure;
  // Two setters mean two updates, so a throw from the second must leave the lambda for the first
  // to be rolled back. The checks stay outside: a refused form opens no transaction.
  with_transaction(db, [&] {
    set_account_credit_terms(db, id, field_value(credit_limit), field_value(min_payment),
                             none_when_empty(form.min_payment_due_date));
    set_account_spending_limit(db, id, field_value(spending_limit));
  });
  return std::nullopt;
}

CheckMessage save_interest_rate(Connection& db, std::int64_t id, std::string_view rate,
                                const std::string& interest_type,
                                const std::string& compound_frequency) {
  const MoneyText field = read_money_text(rate);
  if (CheckMessage failure = field_failure(field, FieldRule::at_least_zero, kRateInvalid))
    return failure;
  // A rate of 0 is stored as no rate, so every page reads "no interest rate set".
  std::optional<double> stored = field_value(field);
  // An empty optional compares unequal to 0.0, so an empty rate passes through unchanged. The type
  // and frequency are written either way: "0" with simple and daily leaves NULL beside those two.
  if (stored == 0.0) stored.reset();
  set_account_interest(db, id, stored, interest_type, compound_frequency);
  return std::nullopt;
}

CheckMessage save_monthly_payment(Connection& db, std::int64_t id, std::string_view amount) {
  const MoneyText field = read_money_text(amount);
  if (CheckMessage failure = field_failure(field, FieldRule::at_least_zero, kAmountInvalid))
    return failure;
  // Unlike the interest rate, a 0 is kept here: "0" stores 0.0 and an empty text stores NULL.
  set_account_credit_monthly_payment(db, id, field_value(field));
  return std::nullopt;
}

CheckMessage save_loyalty_info(Connection& db, std::int64_t id, const LoyaltyForm& form) {
  const MoneyText points = read_money_text(form.points);
  if (CheckMessage failure = field_failure(points, FieldRule::at_least_zero, kPointsInvalid))
    return failure;
  // An empty rate, or 0, stands for the usual 100; a text that is no number ("-5") is refused
  // rather than replaced by it.
  const MoneyText conversion_rate = read_money_text(form.conversion_rate);
  if (CheckMessage failure =
          field_failure(conversion_rate, FieldRule::at_least_zero, kConversionRateInvalid))
    return failure;
  LoyaltySettings loyalty;
  loyalty.program = none_when_empty(form.program);
  loyalty.points = field_value(points).value_or(0);
  loyalty.expiry = none_when_empty(form.expiry);
  // value_or folds the empty text into 0, so one comparison covers both cases: "" and "0" give
  // 100, "10" stays 10.
  const double rate = field_value(conversion_rate).value_or(0);
  loyalty.conversion_rate = rate == 0 ? 100 : rate;
  set_account_loyalty(db, id, loyalty);
  return std::nullopt;
}

}  // namespace quor
