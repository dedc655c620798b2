#pragma once

#include "core/sqlite/connection.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor {

// The Security card's three forms, each taking its fields as typed. The checks run in a fixed
// order and the first that fails gives the message the card shows, nothing being written;
// nullopt means the PIN was written. A new PIN that passes the checks but is not 4 to 8 digits
// (the card's fields keep only digits) is refused as set_pin refuses it.

// "PIN must be at least 4 digits", then "PINs do not match", then set_pin.
std::optional<std::string> set_pin_form(Connection& db, std::string_view new_pin,
                                        std::string_view confirm_pin);

// "New PIN must be at least 4 digits", then "New PINs do not match", then
// "Current PIN is incorrect" when change_pin does not verify the current PIN.
std::optional<std::string> change_pin_form(Connection& db, std::string_view current_pin,
                                           std::string_view new_pin, std::string_view confirm_pin);

// "Incorrect PIN" when remove_pin does not verify the PIN (an empty one included).
std::optional<std::string> remove_pin_form(Connection& db, std::string_view current_pin);

}  // namespace quor
