/*
 * Runs the safe write and rethrows a failed step as a runtime_error naming the file; other
 * exceptions pass unchanged.
 */
#include "core/backup/export_file.h"

#include "core/backup/backup_messages.h"

#include <stdexcept>

namespace quor {

void write_export_file(const std::filesystem::path& file, const FileContents& contents) {
  try {
    write_file_safely(file, contents, WriteOptions{});
  } catch (const FileStepError& e) {
    throw std::runtime_error(file_write_failure(file, e.code()));
  }
}

}  // namespace quor
