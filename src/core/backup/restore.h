#pragma once

#include "core/backup/backup_scan.h"
#include "core/sqlite/connection.h"

#include <filesystem>
#include <string_view>

namespace quor {

// Restore of a backup in place of all data. Invariants:
// 1. Nothing is deleted before the whole file has been read and every row to insert checked
//    against the tables as they are (read_backup).
// 2. The deletes of RESTORE_DELETE_ORDER and every insert are one transaction: a row the
//    database refuses, a row naming a card or asset the file lacks, or any other failure
//    leaves every old row.
// 3. Table names come only from BACKUP_TABLES and RESTORE_DELETE_ORDER; a column name from the
//    file only once it matched the identifier pattern and is a column of its table; every value
//    is bound, never written into a statement.
// 4. Ids are inserted as they are in the file, so references between tables hold.
// 5. After the inserts each table's id counter is settled (settle_id_counters): the next record
//    never takes an id a page may still show. Each restored record's version is above every
//    version its table held, so a write from a page that showed the old record is refused.
// 6. `app_meta` is kept; the `documents` rows go with their transactions, while their files
//    stay in the documents folder.

// The columns of each table of BACKUP_TABLES as the database has them.
TableColumns table_columns(Connection& db);

// Restores the backup text: throws as read_backup before anything changes, then deletes and
// inserts in one transaction (a savepoint when the caller holds one), table by table in
// BACKUP_TABLES order, up to RESTORE_BATCH_ROWS rows per INSERT. A row the database refuses throws
// backup_refused_row, a reference to a missing row backup_missing_parent; nothing is left
// changed.
void restore_backup_text(Connection& db, std::string_view text);

// Reads `file` (UTF-8, a leading byte-order mark dropped) and restores it. Throws
// "Couldn't read <file>: <reason>" or as restore_backup_text, leaving every row.
void restore_backup(Connection& db, const std::filesystem::path& file);

}  // namespace quor
