#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quor {

// What the save of a form answers: the message of the first check that stopped it, shown in the
// form as it is, or nullopt once it was written. A failure of the write itself is thrown, so a
// page can tell a form to correct from a save that went wrong.
using CheckMessage = std::optional<std::string>;

// An amount field of such a form, read as a typed amount (core/money/money_text.h): the amount
// when it is above 0, else the check's message: "Amount is too large." beyond the largest
// amount, `message` for anything else.
std::variant<double, std::string> positive_amount_or_message(std::string_view text,
                                                             std::string_view message);

}  // namespace quor
