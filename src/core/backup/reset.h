#pragma once

#include "core/sqlite/connection.h"

#include <filesystem>

namespace quor {

// Reset of all data. Invariants: the 18 tables of RESET_DELETE_ORDER are emptied in one
// transaction, so a failure keeps every row; `app_meta` is kept, so no default card is made at
// the next start; the attached files are removed only after that commit, since a file removed
// before a rollback could not be brought back.

// Empties `documents`, then the tables of RESET_DELETE_ORDER in that order, then settles their
// id counters (settle_id_counters); the caller holds the transaction.
void delete_all_data(Connection& db);

// Settles the id counter of each table of BACKUP_TABLES after its rows were replaced: it never
// goes back, so a record made after a reset or a restore never takes the id of one a page may
// still show (whose write would then act on another record of the same version). A counter at
// the largest id a page can name (kLargestId) or past it falls back to the table's largest id: a
// row once restored with that id would otherwise leave every later record without an id the
// pages can read, even after that row was gone.
void settle_id_counters(Connection& db);

// Removes everything inside `folder`, leaving the folder; a missing folder is empty already.
// Runs once the rows are committed, so an entry that cannot be removed is passed over.
void empty_folder(const std::filesystem::path& folder);

// delete_all_data in one transaction, then empty_folder(`documents`). The caller keeps the
// database to itself from start to end, so no attachment made meanwhile loses its file. Throws
// the database's failure, leaving every row and file.
void reset_all_data(Connection& db, const std::filesystem::path& documents);

}  // namespace quor
