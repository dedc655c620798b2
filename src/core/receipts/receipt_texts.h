#pragma once

#include <string>
#include <string_view>

namespace quor::receipt_texts {

// Why a receipt's reading may be wrong, as the user reads it under "Low quality — review
// carefully" and beside the review's rows. Amounts are printed as rand, as the slip prints them.

// "The items add up to R 199,94, but the slip's total reads R 99,97."
std::string items_disagree(double items, double total);

inline constexpr std::string_view kNoTotal =
    "No total was read on the slip, so its items could not be checked against it.";

// "A total or VAT line could not be read: "TAL R334""
std::string unread_line(std::string_view line);

// "Receipt 2: " before a doubt of one of several receipts combined.
std::string of_receipt(std::size_t number, std::string_view doubt);

}  // namespace quor::receipt_texts
