#pragma once

#include "core/command/command_set.h"
#include "host/window/window_control.h"

namespace quor {

// The "window" set: is_fullscreen (`label`) and set_fullscreen (`label`, `value`) of window
// "main"; any other label is refused with "window not found".
CommandSet window_commands(WindowControl& window);

}  // namespace quor
