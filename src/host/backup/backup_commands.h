#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"
#include "host/dialog/dialog_backend.h"

namespace quor {

// The set "backup": the settings page's data-file operations and the reset, their dialogs put
// by the host so that no path from a page ever reaches the file system and nothing is deleted
// without the user's Yes.
//   export_full_backup {}        the save dialog, then the backup: true, false when cancelled
//   restore_backup {}            the Yes/No question, the open dialog, then the restore: true,
//                                false when answered No or cancelled
//   export_transactions_csv {fromDate, toDate, accountId, type}
//                                every field optional, an empty text as absent: true or false
//   reset_all_data {}            the Yes/No question, then every table emptied and the
//                                documents folder: true, false when answered No
// Any failure is refused with the text the user reads. The operations run one at a time.
CommandSet backup_commands(DataStore& store, DialogBackend& dialogs);

}  // namespace quor
