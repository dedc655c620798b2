/*
 * Turns the dialog's typed texts into a DebitOrderInput and hands it to the create or the update
 * call. Each check returns its message at once, so the user sees the first problem alone and no
 * write starts until all of them have passed. An empty return means the order was saved.
 */
#include "core/recurring/debit_order_saves.h"

#include "core/platform/civil_date.h"
#include "core/platform/unicode_text.h"
#include "core/recurring/debit_orders.h"

#include <variant>

namespace quor {
namespace {

std::optional<std::string> trimmed_or_none(const std::string& text) {
  std::string trimmed = trim_blanks(text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

// Digits alone: "1.5", "-2" and "" are no day. Nine digits at most, as no more fit an int.
std::optional<int> day_of_month(const std::string& text) {
  const std::string digits = trim_blanks(text);
  if (digits.size() > 9) return std::nullopt;
  std::optional<int> day = read_digits(digits);
  if (!day || *day < 1 || *day > 31) return std::nullopt;
  return day;
}

}  // namespace

CheckMessage save_debit_order(Connection& db, const DebitOrderForm& form,
                              const std::string& today) {
  const std::optional<std::string> name = trimmed_or_none(form.name);
  if (!name) return "Name is required";
  if (!form.account_id) return "Choose a card";
  const auto amount = positive_amount_or_message(form.amount, "Enter an amount greater than 0");
  // The variant holds either the number or the message to show, so its string is ruled out here
  // before std::get<double> is used further down.
  if (const std::string* refused = std::get_if<std::string>(&amount)) return *refused;
  const std::optional<int> day = day_of_month(form.day_of_month);
  if (!day) return "Day of month must be between 1 and 31";
  DebitOrderInput order;
  order.name = *name;
  order.account_id = *form.account_id;
  order.amount = std::get<double>(amount);
  order.payee = trimmed_or_none(form.payee);
  order.day_of_month = *day;
  order.category = trimmed_or_none(form.category);
  order.notes = trimmed_or_none(form.notes);
  // Without a shown record there is no id to update, so the order is inserted and form.is_active
  // is not used.
  if (!form.shown) {
    create_debit_order(db, order, today);
    return std::nullopt;
  }
  update_debit_order(db, *form.shown, order, form.is_active, today);
  return std::nullopt;
}

}  // namespace quor
