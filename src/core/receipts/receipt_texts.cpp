/*
 * Builds the sentences of doubt by plain concatenation: amounts pass through format_money as ZAR,
 * while a line read from the slip is quoted exactly as it was given.
 */
#include "core/receipts/receipt_texts.h"

#include "core/money/money_format.h"

namespace quor::receipt_texts {

std::string items_disagree(double items, double total) {
  return "The items add up to " + format_money(items, "ZAR") + ", but the slip's total reads " +
         format_money(total, "ZAR") + ".";
}

std::string unread_line(std::string_view line) {
  return "A total or VAT line could not be read: \"" + std::string(line) + "\"";
}

std::string of_receipt(std::size_t number, std::string_view doubt) {
  return "Receipt " + std::to_string(number) + ": " + std::string(doubt);
}

}  // namespace quor::receipt_texts
