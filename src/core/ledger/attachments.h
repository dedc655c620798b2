#pragma once

#include "core/command/command_set.h"
#include "core/ledger/ledger_documents.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

inline constexpr std::int64_t kMaxDocumentSize = 30LL * 1024 * 1024;

// "documents" inside the application-data folder; created by the first copy.
std::filesystem::path documents_folder();

// By the lower-cased text after the last "." of the name; application/octet-stream otherwise.
std::string attachment_mime_type(std::string_view file_name);

// "1023 B", "1.0 KB", "1.5 MB".
std::string format_file_size(std::int64_t bytes);

// The last segment after "/" or "\", "file" when that is empty.
std::string picked_file_name(std::string_view path);

// "<transaction id>_<ms>_<random>.<extension>", the extension kept in its case; a name
// without "." is its own extension and an empty one gives "bin".
std::string stored_file_name(std::int64_t transaction_id, std::int64_t epoch_ms,
                             std::string_view random6, std::string_view original_name);

// Copies the picked file into `folder` and inserts its row. The size is checked before
// anything is read; a copy whose row cannot be inserted is removed again.
Document attach_document(Connection& db, const std::filesystem::path& folder,
                         std::int64_t transaction_id, const std::filesystem::path& source);

// A document row's file: its stored `filename` inside `folder`, the current documents folder.
// The row's absolute `file_path` is never followed, so a moved application-data folder keeps
// working and a row cannot lead to another file; a name that is not a plain file name (a path
// separator, "..") or that leads out of the folder through a symbolic link is refused with
// "forbidden path: <name>".
std::filesystem::path document_file(Connection& db, const std::filesystem::path& folder,
                                    std::int64_t document_id);

// Removes the row as its page showed it (refused as delete_document refuses) and, when its name
// is a plain file name, its file in `folder` first (a missing one is no error). When an
// existing file cannot be removed the row stays.
void remove_document(Connection& db, const std::filesystem::path& folder, const ShownRecord& shown);

// Removes the files of rows that are already gone, each found by its path's last segment
// inside `folder` like `document_file`; a failure is skipped, since the rows are committed by
// then.
void remove_document_files(const std::vector<std::string>& paths,
                           const std::filesystem::path& folder);

// The ids of the transactions that have at least one attachment.
std::vector<std::int64_t> attachment_marks(Connection& db);

// A deleting command whose answer carries "deletedFilePaths": those files are removed once
// the command (and with it the deletion's transaction) has finished.
Command removing_deleted_files(Command command);

}  // namespace quor
