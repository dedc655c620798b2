#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// list_journal_entries, create_journal_entry, update_journal_entry, delete_journal_entry, added
// to the data set.
void add_journal_commands(CommandSet& set, DataStore& store);

}  // namespace quor
