/*
 * Turns the text typed for an amount into either a usable number or the sentence a form shows.
 */
#include "core/store/check_message.h"

#include "core/money/money_text.h"

namespace quor {

std::variant<double, std::string> positive_amount_or_message(std::string_view text,
                                                             std::string_view message) {
  const MoneyText read = read_money_text(text);
  if (read.kind == MoneyText::Kind::too_large) return std::string(kAmountTooLarge);
  // A text that parses can still be 0 or negative, which also gets `message`.
  if (read.kind != MoneyText::Kind::number || read.value <= 0) return std::string(message);
  return read.value;
}

}  // namespace quor
