#pragma once

#include <string>
#include <vector>

namespace quor {

// The card types the type selects offer: the built-in ones and the user's own, whose name is
// stored in a card's `type` as it is.

struct AccountType {
  std::string value;
  std::string label;

  bool operator==(const AccountType&) const = default;
};

extern const std::vector<AccountType> ACCOUNT_TYPES;

// ACCOUNT_TYPES, then each custom name, trimmed, as its own value and label, unless it is empty
// or its lower case is already a label's lower case (so a custom "CASH" never stands beside
// the built-in Cash).
std::vector<AccountType> merge_account_types(const std::vector<std::string>& custom_types);

}  // namespace quor
