/*
 * Turns the policy dialog's typed texts into one database write. The checks run first, and the
 * first that fails comes back as a message without an id, before anything is written. Only then
 * are the texts converted, where an unknown type throws instead of giving a message. Whether the
 * form carries a shown record decides between creating and updating.
 */
#include "core/assets/policy_saves.h"

#include "core/assets/form_fields.h"
#include "core/assets/insurance_overview.h"
#include "core/assets/insurance_policies.h"
#include "core/platform/unicode_text.h"

#include <stdexcept>

namespace quor {
namespace {

// An optional amount: fine when blank, else an amount of 0 or more.
bool optional_amount_is_valid(const std::string& text) {
  return is_blank_field(text) || amount_at_least_zero(text).has_value();
}

// The monthly premium arrives already parsed; the two optional amounts are converted here, so
// save_policy must have checked their texts before.
InsurancePolicyFields fields_of(const PolicyForm& form, double monthly) {
  // Throws ahead of any write, because the fields are built before the create or update is called.
  if (!is_policy_type(form.policy_type))
    throw std::invalid_argument("Unknown policy type: " + form.policy_type);
  return {.name = trim_blanks(form.name),
          .provider = trim_blanks(form.provider),
          .policy_number = text_or_none(form.policy_number),
          .policy_type = form.policy_type,
          .monthly_premium = monthly,
          .annual_premium = number_or_none(form.annual_premium),
          .coverage_amount = number_or_none(form.coverage_amount),
          .start_date = text_or_none(form.start_date),
          .expiry_date = text_or_none(form.expiry_date),
          .beneficiary = text_or_none(form.beneficiary),
          .notes = text_or_none(form.notes),
          .asset_id = form.asset_id};
}

}  // namespace

CheckedSave save_policy(Connection& db, const PolicyForm& form) {
  if (trim_blanks(form.name).empty()) return {.check_message = "Name is required", .id = {}};
  if (trim_blanks(form.provider).empty())
    return {.check_message = "Provider is required", .id = {}};
  std::optional<double> monthly = amount_at_least_zero(form.monthly_premium);
  if (!monthly) return {.check_message = "Enter a valid monthly premium", .id = {}};
  if (!optional_amount_is_valid(form.annual_premium))
    return {.check_message = "Enter a valid annual premium", .id = {}};
  if (!optional_amount_is_valid(form.coverage_amount))
    return {.check_message = "Enter a valid coverage amount", .id = {}};
  InsurancePolicyFields fields = fields_of(form, *monthly);
  // A new policy takes the id its insert produced, while an edit returns the id it was shown with.
  if (!form.shown)
    return CheckedSave{.check_message = std::nullopt,
                       .id = create_insurance_policy(db, fields).last_insert_id};
  update_insurance_policy(db, *form.shown, fields);
  return CheckedSave{.check_message = std::nullopt, .id = form.shown->id};
}

}  // namespace quor
