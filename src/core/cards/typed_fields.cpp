/*
 * Judges one parsed amount field against a rule and hands out its number.
 */
#include "core/cards/typed_fields.h"

namespace quor {
namespace {

bool takes(FieldRule rule, double value) {
  switch (rule) {
    case FieldRule::at_least_zero:
      return value >= 0;
    case FieldRule::above_zero:
      return value > 0;
    case FieldRule::any_number:
      break;
  }
  return true;
}

}  // namespace

std::optional<std::string> field_failure(const MoneyText& field, FieldRule rule,
                                         std::string_view message) {
  using Kind = MoneyText::Kind;
  // Tested first, so an amount beyond the limit gets its own text whatever the rule; an empty
  // field then passes under every rule.
  if (field.kind == Kind::too_large) return std::string(kAmountTooLarge);
  if (field.kind == Kind::empty || (field.kind == Kind::number && takes(rule, field.value)))
    return std::nullopt;
  return std::string(message);
}

// Empty, unreadable and too large all give nullopt here, so field_failure is needed to tell them
// apart.
std::optional<double> field_value(const MoneyText& field) {
  if (field.kind != MoneyText::Kind::number) return std::nullopt;
  return field.value;
}

}  // namespace quor
