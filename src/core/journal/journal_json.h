#pragma once

#include "core/command/args.h"
#include "core/journal/journal_entries.h"

namespace quor {

// An entry as the pages receive it: its columns by name, `reminder_enabled` as 0 or 1.
Json journal_entry_json(const JournalEntry& entry);

}  // namespace quor
