#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quor {

// The first category an imported row gets, from a statement's description or a receipt's item
// and store; the user can change it in the review.
struct ImportCategoryRule {
  std::string_view category;
  // Lower case; matched as whole words or phrases in any case, each blank standing for any
  // white space or none. "vas#" stands for "vas" followed by one or more digits.
  std::span<const std::string_view> entries;
};

// Searched in this order. "Communication" is the one category here that is not a built-in one.
extern const std::array<ImportCategoryRule, 16> IMPORT_CATEGORY_RULES;

// The category of the first rule with an entry in the text; "Other" when none has one.
std::string guess_import_category(std::string_view text);

}  // namespace quor
