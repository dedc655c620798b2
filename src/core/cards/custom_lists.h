#pragma once

#include "core/sqlite/connection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The user's own card types, card purposes and saved card colours, each a JSON list of text in
// one setting, in the order they were added. Every change reads the stored list, changes it and
// stores it whole, and answers the list as stored afterwards.

inline constexpr std::string_view CUSTOM_ACCOUNT_TYPES_KEY = "custom_account_types";
inline constexpr std::string_view CUSTOM_ACCOUNT_COLORS_KEY = "custom_account_colors";

struct CardLists {
  std::vector<std::string> account_types;
  std::vector<std::string> purposes;
  std::vector<std::string> colors;
};

CardLists read_card_lists(Connection& db);

// Appends the trimmed name unless it is blank or its lower case is the lower case of a label
// the type select already offers; a refused name changes nothing and is not reported.
std::vector<std::string> add_custom_account_type(Connection& db, std::string_view name);
// Takes every entry equal to `name` out. Cards of that type keep it.
std::vector<std::string> remove_custom_account_type(Connection& db, std::string_view name);

// As for types, tested against the labels of the purposes.
std::vector<std::string> add_custom_account_purpose(Connection& db, std::string_view name);

struct PurposeRemoval {
  std::vector<std::string> purposes;
  std::vector<std::int64_t> cleared_card_ids;  // in card order
};

// Takes the entry out and clears the purpose of every card whose purpose is exactly `name`,
// hidden cards included, in one transaction: on failure neither the list nor a card changed.
PurposeRemoval remove_custom_account_purpose(Connection& db, std::string_view name);

// Appends the colour unless the list holds it; refuses a text that is not a colour
// (require_card_color).
std::vector<std::string> save_custom_account_color(Connection& db, std::string_view color);
std::vector<std::string> remove_custom_account_color(Connection& db, std::string_view color);

}  // namespace quor
