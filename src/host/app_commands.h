#pragma once

#include "config/application_record.h"
#include "core/command/command_set.h"

namespace quor {

// The "app" set: the program's name, version and identifier from the application record.
CommandSet app_commands(const config::ApplicationRecord& record);

}  // namespace quor
