#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quor {

// The step of a file operation that failed, so that the command can name it in its refusal.
enum class FileStep { open, read, write };

// A failed file operation: the step and the system's error.
class FileStepError : public std::system_error {
 public:
  FileStepError(FileStep step, int error)
      : std::system_error(error, std::generic_category()), step_(step) {}
  FileStep step() const { return step_; }

 private:
  FileStep step_;
};

struct WriteOptions {
  bool append = false;
  bool create = true;       // false: the file must exist already
  bool create_new = false;  // true: the file must not exist yet
};

using FileBytes = std::vector<unsigned char>;

// The whole file's bytes. Throws FileStepError at the open or read step.
FileBytes read_whole_file(const std::filesystem::path& file);

// Takes a file's new contents piece by piece, in large writes; a failure is thrown as
// FileStepError at the write step.
class FileWriter {
 public:
  explicit FileWriter(int fd) : fd_(fd) {}
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void write(std::string_view text);
  void write(const unsigned char* data, std::size_t size);
  // Hands what is buffered to the system.
  void flush();

 private:
  int fd_;
  std::string buffer_;
};

// Writes a file's new contents into the writer it is given.
using FileContents = std::function<void(FileWriter&)>;

// Makes `bytes` the file's contents (its old contents followed by `bytes` with `append`).
// A regular file is never changed in place: the new contents go to a temporary file in the
// same folder, which is flushed to disk and then renamed over the file, so a failure at any
// step leaves the old file byte-for-byte as it was and no temporary file behind; temporary
// files that a killed process left in the folder more than a day ago are removed first. A file that
// is replaced keeps its permission bits and, where the system allows, its owner. Throws
// FileStepError at the open step (missing folder, a folder in the file's place, `create` or
// `create_new` refused) or the write step (the system's error while writing or flushing).
void write_file_safely(const std::filesystem::path& file, const FileBytes& bytes,
                       const WriteOptions& options);

// The same with contents that `contents` writes as they are made, so a large file is never
// held whole in memory; whatever `contents` throws leaves the old file as it was too.
void write_file_safely(const std::filesystem::path& file, const FileContents& contents,
                       const WriteOptions& options);

// Metadata of a file, folder or other node, in milliseconds since 1970 for the times.
struct FileStat {
  bool is_file = false;
  bool is_directory = false;
  bool is_symlink = false;
  std::uint64_t size = 0;
  std::optional<std::int64_t> mtime;
  std::optional<std::int64_t> atime;
  std::optional<std::int64_t> birthtime;  // absent where the file system keeps none
  bool readonly = false;                  // nobody may write it
  std::uint64_t dev = 0;
  std::uint64_t ino = 0;
  std::uint32_t mode = 0;
  std::uint64_t nlink = 0;
  std::uint32_t uid = 0;
  std::uint32_t gid = 0;
  std::uint64_t rdev = 0;
  std::uint64_t blksize = 0;
  std::uint64_t blocks = 0;
};

// The metadata of what the path names, following symbolic links. Throws std::system_error.
FileStat stat_following_links(const std::filesystem::path& path);

// Creates the folder; with `recursive` its missing parents too, and an existing folder is then
// no error. Throws std::system_error; a recursive call may leave parents it made behind.
void make_directory(const std::filesystem::path& folder, bool recursive);

// Removes a file, symbolic link or empty folder; with `recursive` a folder and everything in
// it (symbolic links inside are removed, never followed). Throws std::system_error.
void remove_path(const std::filesystem::path& path, bool recursive);

}  // namespace quor
