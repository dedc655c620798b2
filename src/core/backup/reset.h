#pragma once

#include "core/sqlite/connection.h"

#include <filesystem>

namespace quor {

// Reset of all data. Invariants: the 18 tables of RESET_DELETE_ORDER are emptied in one
// transaction, so a failure keeps every row; `app_meta` is kept, so no default card is made at
// the next start; the attached files are removed only after that commit, since a file removed
// before a rollback could not be brought back.

// Empties `documents`, then the tables of RESET_DELETE_ORDER in that order, then sets their id
// counters back (reset_id_counters); the caller holds the transaction.
void delete_all_data(Connection& db);

// Sets the id counter of each table of BACKUP_TABLES to its largest id (0 when empty). SQLite
// never lowers a counter by itself: a row once restored with the largest id it can give left
// every later insert failing with "database or disk is full", even after that row was gone.
void reset_id_counters(Connection& db);

// Removes everything inside `folder`, leaving the folder; a missing folder is empty already.
// Runs once the rows are committed, so an entry that cannot be removed is passed over.
void empty_folder(const std::filesystem::path& folder);

// delete_all_data in one transaction, then empty_folder(`documents`). The caller keeps the
// database to itself from start to end, so no attachment made meanwhile loses its file. Throws
// the database's failure, leaving every row and file.
void reset_all_data(Connection& db, const std::filesystem::path& documents);

}  // namespace quor
