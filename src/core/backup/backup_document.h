#pragma once

#include "core/platform/file_io.h"
#include "core/platform/instant.h"
#include "core/sqlite/connection.h"

#include <filesystem>

namespace quor {

// The backup document, one JSON object written as JSON.stringify(document, null, 2) writes it,
// UTF-8 without a byte-order mark and without a final line break:
//   version     BACKUP_FORMAT_VERSION
//   exportedAt  the export's instant, "YYYY-MM-DDTHH:MM:SS.mmmZ" in UTC
//   app         BACKUP_APP
//   tables      one key per table of BACKUP_TABLES in that order, each the list of all its rows
//               by row id, a row an object of its columns in the table's order
// Invariant: every row comes from one read transaction, so the document shows one moment of
// the database, never a commit half-seen.

// Writes the document of the database's current contents; the caller holds the transaction.
void write_backup_document(Connection& db, FileWriter& out, InstantMs exported_at);

// Writes the document to `file` (replacing it only once it is whole) inside one read
// transaction. Throws "Couldn't write <file>: <reason>" or the database's failure; an older file
// of that name is then left as it was.
void export_full_backup(Connection& db, const std::filesystem::path& file, InstantMs exported_at);

}  // namespace quor
