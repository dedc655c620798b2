#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The review's part of the set "import" (import_commands.h): commit_import and
// guess_import_category.
void add_review_commands(CommandSet& set, DataStore& store);

}  // namespace quor
