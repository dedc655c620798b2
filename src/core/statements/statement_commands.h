#pragma once

#include "core/command/command_set.h"
#include "core/review/picked_file.h"

namespace quor {

// The statement's part of the set "import" (import_commands.h): bank_profiles,
// read_statement_csv and statement_review_rows.
void add_statement_commands(CommandSet& set, PathCheck allows_path);

}  // namespace quor
