/*
 * Checks what was typed into the edit view, turns it into a RecurringEdit and passes that to
 * update_recurring; a failed check returns its message before anything is written, and nullopt
 * means the update went through without throwing.
 */
#include "core/recurring/recurring_saves.h"

#include "core/platform/unicode_text.h"
#include "core/recurring/recurring.h"

#include <stdexcept>

namespace quor {
namespace {

std::optional<std::string> none_when_empty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

CheckMessage save_recurring_edit(Connection& db, const RecurringEditForm& form) {
  if (trim_blanks(form.description).empty()) return "Please enter a description.";
  const auto amount = positive_amount_or_message(form.amount, "Enter an amount greater than 0.");
  if (const std::string* refused = std::get_if<std::string>(&amount)) return *refused;
  RecurringEdit edit;
  edit.description = form.description;
  edit.amount = std::get<double>(amount);
  edit.type = form.type;
  edit.category = form.category.empty() ? "Other" : form.category;
  edit.account_id = form.account_id;
  edit.frequency = form.frequency;
  edit.auto_confirm = form.auto_confirm;
  edit.end_date = none_when_empty(form.end_date);
  // An item switched to income loses its bill mark even when the form still has it set.
  edit.is_bill = form.type == "expense" && form.is_bill;
  edit.provider = none_when_empty(trim_blanks(form.provider));
  update_recurring(db, form.shown, edit);
  return std::nullopt;
}

}  // namespace quor
