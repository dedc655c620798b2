#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"
#include "host/dispatch/permissions.h"

namespace quor {

// "attachments": copying a file the user picked into the documents folder. Only a path the
// file scope allows is read, so a page cannot copy an arbitrary file in and view it.
CommandSet attachments_commands(DataStore& store, const FileScope& scope);

}  // namespace quor
