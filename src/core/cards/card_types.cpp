/*
 * Builds the options of a type select: a copy of the built-in types, then the custom names whose
 * labels are new.
 */
#include "core/cards/card_types.h"

#include "core/platform/unicode_text.h"

#include <set>

namespace quor {

const std::vector<AccountType> ACCOUNT_TYPES = {
    {"checking", "Checking"}, {"savings", "Savings"}, {"credit", "Credit"}, {"debit", "Debit"},
    {"cash", "Cash"},         {"wallet", "Wallet"},   {"other", "Other"},
};

std::vector<AccountType> merge_account_types(const std::vector<std::string>& custom_types) {
  std::vector<AccountType> merged = ACCOUNT_TYPES;
  std::set<std::string> labels;
  for (const AccountType& type : merged) labels.insert(lower_case(type.label));
  for (const std::string& raw : custom_types) {
    std::string name = trim_blanks(raw);
    // One insert both tests and records the label, so of "Cheque" and "cheque" in the custom list
    // just the first is offered.
    if (name.empty() || !labels.insert(lower_case(name)).second) continue;
    merged.push_back({name, name});
  }
  return merged;
}

}  // namespace quor
