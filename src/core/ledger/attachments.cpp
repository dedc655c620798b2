/*
 * Stores attachments as files in one folder, with a database row for each, and keeps the two in
 * step. Attaching reads the source, writes a copy under a generated name and then inserts the row;
 * removing goes the other way, file first and row second. Later access builds the path from the
 * stored name and the current folder, through one check on plain names. Deletions made by other
 * commands are followed by a clean-up of the files their answer lists.
 */
#include "core/ledger/attachments.h"

#include "core/platform/app_paths.h"
#include "core/platform/real_paths.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

namespace quor {
namespace {

namespace fs = std::filesystem;

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "a.b.JPEG" gives "JPEG", "receipt" gives the whole "receipt", and a name that ends in a dot
// gives an empty text.
std::string after_last_dot(std::string_view name) {
  std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

std::string random_base36() {
  static constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  // One engine per thread is seeded once and then reused, so threads share no state here and need
  // no lock. The bounds of pick include 35, the index of 'z'.
  thread_local std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, 35);
  std::string text;
  for (int i = 0; i < 6; ++i) text += kAlphabet[pick(engine)];
  return text;
}

std::int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Both separators count on every platform, so a path written on another system is still cut to its
// name. A path that ends in a separator gives an empty view.
std::string_view last_segment(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A stored name is a plain name of a file inside the folder: anything that could climb out of
// it or name another folder is refused.
std::optional<fs::path> file_in_folder(const fs::path& folder, std::string_view name) {
  // The test for ".." looks anywhere in the name, so "a..b" is refused too. A lone "." would name
  // the folder itself, and a null character would end the name early in system calls.
  bool plain = !name.empty() && name != "." && name.find_first_of("/\\") == name.npos &&
               name.find('\0') == name.npos && name.find("..") == name.npos;
  if (!plain) return std::nullopt;
  return folder / std::string(name);
}

std::string stored_name(Connection& db, std::int64_t document_id) {
  // The optional tells a row that does not exist from a row whose name is empty; only the first
  // throws here.
  std::optional<std::string> name;
  for_each_row(db, "SELECT filename FROM documents WHERE id = ?", {document_id},
               [&](const Statement& row) { name = row.column_text(0); });
  if (!name) throw std::runtime_error(kAttachmentGone);
  return *name;
}

std::string read_source(const fs::path& source) {
  std::error_code error;
  auto size = fs::file_size(source, error);
  if (error) throw std::runtime_error("failed to open file: " + source.string());
  // A file of exactly kMaxDocumentSize bytes passes; one byte more is refused before its content
  // is loaded into memory.
  if (size > static_cast<std::uintmax_t>(kMaxDocumentSize))
    throw std::runtime_error("File exceeds 30 MB limit (" +
                             format_file_size(static_cast<std::int64_t>(size)) + ")");
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("failed to open file: " + source.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_copy(const fs::path& target, const std::string& bytes) {
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the test brings out errors of buffered writes, which the stream's destructor
  // would swallow.
  if (!out.flush()) throw std::runtime_error("failed to write file: " + target.string());
}

}  // namespace

fs::path documents_folder() {
  return app_data_folder() / "documents";
}

std::string attachment_mime_type(std::string_view file_name) {
  std::string extension = lower(after_last_dot(file_name));
  if (extension == "jpg" || extension == "jpeg") return "image/jpeg";
  if (extension == "png") return "image/png";
  if (extension == "webp") return "image/webp";
  if (extension == "gif") return "image/gif";
  if (extension == "pdf") return "application/pdf";
  return "application/octet-stream";
}

// The unit changes at exactly 1024 and 1048576 bytes. One decimal is kept by rounding, so a file
// one byte over 30 MB still reads "30.0 MB".
std::string format_file_size(std::int64_t bytes) {
  char text[32];
  if (bytes < 1024) return std::to_string(bytes) + " B";
  if (bytes < 1024 * 1024)
    std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1024);
  else
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024 * 1024));
  return text;
}

std::string picked_file_name(std::string_view path) {
  std::string_view name = last_segment(path);
  return name.empty() ? "file" : std::string(name);
}

std::string stored_file_name(std::int64_t transaction_id, std::int64_t epoch_ms,
                             std::string_view random6, std::string_view original_name) {
  std::string extension = after_last_dot(original_name);
  if (extension.empty()) extension = "bin";
  return std::to_string(transaction_id) + "_" + std::to_string(epoch_ms) + "_" +
         std::string(random6) + "." + extension;
}

Document attach_document(Connection& db, const fs::path& folder, std::int64_t transaction_id,
                         const fs::path& source) {
  std::string original = picked_file_name(source.string());
  // The source is read before the folder is created, so a missing or oversized file leaves nothing
  // behind on disk.
  std::string bytes = read_source(source);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("failed to create folder: " + folder.string());
  std::string filename = stored_file_name(transaction_id, now_ms(), random_base36(), original);
  fs::path target = folder / filename;
  write_copy(target, bytes);
  NewDocument row{transaction_id,
                  filename,
                  original,
                  attachment_mime_type(original),
                  static_cast<std::int64_t>(bytes.size()),
                  target.string()};
  try {
    add_document(db, row);
  } catch (...) {
    // The overload with an error code does not throw, so a failed clean-up cannot replace the
    // exception from the insert, which is then rethrown unchanged.
    fs::remove(target, error);
    throw;
  }
  return Document{db.last_insert_id(), row.transaction_id, row.filename,  row.original_name,
                  row.mime_type,       row.file_size,      row.file_path, std::nullopt};
}

// Both sides are resolved before they are compared, since the folder itself may be reached through
// a link. The path returned is the unresolved one, and the file need not exist: the caller finds
// that out on opening it.
fs::path document_file(Connection& db, const fs::path& folder, std::int64_t document_id) {
  std::string name = stored_name(db, document_id);
  std::optional<fs::path> file = file_in_folder(folder, name);
  // A link placed in the folder would lead the read to a file outside it.
  if (!file || !is_within(resolved(*file), resolved(folder)))
    throw std::runtime_error("forbidden path: " + name);
  return *file;
}

void remove_document(Connection& db, const fs::path& folder, const ShownRecord& shown) {
  with_transaction(db, [&] {
    // This comes first so that a stale page is refused while the file is still untouched.
    require_shown(db, records::document, shown);
    // A row whose name is not plain skips the file step but is still deleted, so such a row can be
    // cleared. For a symbolic link fs::remove deletes the link and not its target.
    if (std::optional<fs::path> file = file_in_folder(folder, stored_name(db, shown.id))) {
      std::error_code error;
      fs::remove(*file, error);
      if (error) throw std::runtime_error("failed to remove file: " + error.message());
    }
    delete_document(db, shown);
  });
}

void remove_document_files(const std::vector<std::string>& paths, const fs::path& folder) {
  for (const std::string& path : paths) {
    if (std::optional<fs::path> file = file_in_folder(folder, last_segment(path))) {
      std::error_code error;
      fs::remove(*file, error);
    }
  }
}

std::vector<std::int64_t> attachment_marks(Connection& db) {
  std::vector<std::int64_t> ids;
  for_each_row(db, "SELECT DISTINCT transaction_id FROM documents ORDER BY transaction_id", {},
               [&](const Statement& row) { ids.push_back(row.column_integer(0)); });
  return ids;
}

Command removing_deleted_files(Command command) {
  // The original run is moved into the wrapper before being replaced, so the wrapper does not call
  // itself. If it throws, no file is removed; otherwise its answer is passed on unchanged,
  // including the list of paths.
  command.run = [run = std::move(command.run)](const Invocation& invocation) -> Answer {
    Answer answer = run(invocation);
    if (const Json* json = std::get_if<Json>(&answer);
        json && json->is_object() && json->contains("deletedFilePaths"))
      remove_document_files(json->at("deletedFilePaths").get<std::vector<std::string>>(),
                            documents_folder());
    return answer;
  };
  return command;
}

}  // namespace quor
