#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "pin": is_pin_set, verify_pin {pin}, set_pin {pin}, change_pin {oldPin, newPin},
// remove_pin {pin}, and the Security card's forms set_pin_form {newPin, confirmPin},
// change_pin_form {currentPin, newPin, confirmPin} and remove_pin_form {currentPin}, which answer
// {checkMessage}. The hash and the salt never leave the core.
CommandSet pin_commands(DataStore& store);

// The same on the process's store.
CommandSet pin_commands();

}  // namespace quor
