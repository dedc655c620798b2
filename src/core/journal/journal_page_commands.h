#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "journal": journal_groups (the month groups [{month, label, count, entries}], each
// entry as list_journal_entries answers it) and save_journal_entry {id (none), title, date,
// content, reminderOn (false), reminderDate (""), reminderTime ("")}, answering {checkMessage,
// id}: the first failed check's text and a null id, or a null text and the entry's id.
CommandSet journal_page_commands(DataStore& store);

// The same on the process's store.
CommandSet journal_page_commands();

}  // namespace quor
