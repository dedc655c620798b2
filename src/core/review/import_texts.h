#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::import_texts {

// The refusals of the import, as the user reads them.

inline constexpr std::string_view kFileTooLarge =
    "The file is larger than 32 MB; a bank statement is far smaller";
inline constexpr std::string_view kImageFileTooLarge =
    "The file is larger than 64 MB; a receipt photograph is far smaller";
inline constexpr std::string_view kUnreadEncoding =
    "The file's encoding is not one the import reads: save it as CSV in UTF-8 (or as Excel's "
    "plain CSV) and import it again.";
std::string cannot_open(std::string_view path);
std::string unknown_bank(std::string_view bank_id);

inline constexpr std::string_view kNoCard = "Choose the card that receives the imported rows.";
inline constexpr std::string_view kCardGone =
    "The card chosen for the import no longer exists. Choose another card.";
inline constexpr std::string_view kBadType = "A row's type must be income or expense.";

// "These rows have no date: "A", "B". Pick a date for each, or leave them out." At most five
// descriptions are named, then "and N more".
std::string rows_without_date(const std::vector<std::string>& descriptions);
// "The amount of "A" must be a number: "1e999""
std::string bad_amount(std::string_view description, std::string_view typed);
// "The amount of "A" must be a finite number"
std::string amount_not_finite(std::string_view description);
// "The amount of "A" is too large."
std::string amount_too_large(std::string_view description);
// "The quantity of "A" must be a whole number of 1 or more: "2.5""
std::string bad_quantity(std::string_view description, std::string_view typed);

}  // namespace quor::import_texts
