#include "core/platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

namespace quor {
namespace fs = std::filesystem;
namespace {

// Owns one file descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  int get() const { return fd_; }
  // Closes now, so that an error that only close reports (a deferred write) is seen.
  int close() {
    int status = ::close(fd_);
    fd_ = -1;
    return status;
  }

 private:
  int fd_;
};

Fd open_or_throw(const fs::path& file, int flags, FileStep step, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(file.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw FileStepError(step, errno);
  return Fd(fd);
}

void write_all(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    ssize_t wrote = ::write(fd, data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) throw FileStepError(FileStep::write, errno);
    data += wrote;
    size -= static_cast<size_t>(wrote);
  }
}

// Reads everything from `fd`, handing each piece to `sink`; a read error is thrown at `step`.
template <class Sink>
void read_all(int fd, FileStep step, Sink&& sink) {
  unsigned char buffer[1 << 16];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileStepError(step, errno);
    if (got == 0) return;
    sink(buffer, static_cast<size_t>(got));
  }
}

// The temporary files are named ".quor-write-" and twelve lower-case hex digits, so that the
// program can tell its own from the user's files: a write cut short by a kill leaves one behind.
constexpr std::string_view kTempPrefix = ".quor-write-";
constexpr std::size_t kTempDigits = 12;

std::string temp_name() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  char name[32];
  std::snprintf(name, sizeof name, "%s%012llx", kTempPrefix.data(),
                static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFULL));
  return name;
}

bool is_temp_name(std::string_view name) {
  if (name.size() != kTempPrefix.size() + kTempDigits || !name.starts_with(kTempPrefix))
    return false;
  return std::all_of(name.begin() + kTempPrefix.size(), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes the temporary files that writes cut short (the process killed) left in `folder`,
// those untouched for a day: a younger one may belong to a write still running in another
// QUOR. Best effort: the write that follows does not depend on it.
void remove_stale_temps(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
  if (error) return;
  const auto day_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const fs::directory_entry& entry : entries) {
    std::string name = entry.path().filename().string();
    if (!is_temp_name(name) || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    fs::file_time_type written = entry.last_write_time(error);
    if (!error && written < day_ago) fs::remove(entry.path(), error);
  }
}

// Creates a new, empty file with a fresh name beside `target`: its path and descriptor. The
// name is short, so a target whose name is near the length limit still gets one.
std::pair<fs::path, int> create_beside(const fs::path& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path path = target.parent_path() / temp_name();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {path, fd};
    if (errno != EEXIST && errno != EINTR) throw FileStepError(FileStep::open, errno);
  }
  throw FileStepError(FileStep::open, EEXIST);
}

// A file being written beside its target, removed unless it was put in the target's place.
class SiblingTemp {
 public:
  SiblingTemp(const fs::path& target, const struct stat* old) : SiblingTemp(create_beside(target)) {
    if (old != nullptr) keep_owner_and_mode(*old);
  }
  ~SiblingTemp() {
    if (!placed_) ::unlink(path_.c_str());
  }
  SiblingTemp(const SiblingTemp&) = delete;
  SiblingTemp& operator=(const SiblingTemp&) = delete;

  int fd() const { return fd_.get(); }

  // Flushes the contents to disk and renames the file over `target` (or, with `no_replace`,
  // only where nothing exists yet), then flushes the folder so the rename lasts too.
  void place_as(const fs::path& target, bool no_replace) {
    if (::fsync(fd_.get()) != 0 || fd_.close() != 0) throw FileStepError(FileStep::write, errno);
    int status = no_replace ? ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(),
                                          RENAME_NOREPLACE)
                            : ::rename(path_.c_str(), target.c_str());
    if (status != 0) throw FileStepError(errno == EEXIST ? FileStep::open : FileStep::write, errno);
    placed_ = true;
    int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }

 private:
  // Root keeps the old owner; any other writer may not give a file away, and the replacement
  // is then theirs, as a new file would be.
  void keep_owner_and_mode(const struct stat& old) {
    [[maybe_unused]] int refused = ::fchown(fd_.get(), old.st_uid, old.st_gid);
    if (::fchmod(fd_.get(), old.st_mode & 07777) != 0) throw FileStepError(FileStep::open, errno);
  }

  explicit SiblingTemp(std::pair<fs::path, int> made)
      : path_(std::move(made.first)), fd_(made.second) {}

  fs::path path_;
  Fd fd_;
  bool placed_ = false;
};

// A device, pipe or socket in the target's place is written where it is: replacing the node
// with a regular file would break it (a backup saved over /dev/null must not delete it).
void write_in_place(const fs::path& file, const FileContents& contents, bool append) {
  Fd out = open_or_throw(file, O_WRONLY | (append ? O_APPEND : O_TRUNC), FileStep::open);
  FileWriter writer(out.get());
  contents(writer);
  writer.flush();
}

// What one write to the system carries at most; also the most a writer holds back.
constexpr std::size_t kWriteChunk = 1 << 20;

}  // namespace

void FileWriter::write(std::string_view text) {
  if (text.size() >= kWriteChunk) {
    flush();
    write_all(fd_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return;
  }
  buffer_.append(text);
  if (buffer_.size() >= kWriteChunk) flush();
}

void FileWriter::write(const unsigned char* data, std::size_t size) {
  write(std::string_view(reinterpret_cast<const char*>(data), size));
}

void FileWriter::flush() {
  write_all(fd_, reinterpret_cast<const unsigned char*>(buffer_.data()), buffer_.size());
  buffer_.clear();
}

FileBytes read_whole_file(const fs::path& file) {
  Fd in = open_or_throw(file, O_RDONLY, FileStep::open);
  FileBytes bytes;
  struct stat info {};
  if (::fstat(in.get(), &info) == 0 && info.st_size > 0)
    bytes.reserve(static_cast<size_t>(info.st_size));
  read_all(in.get(), FileStep::read, [&](const unsigned char* data, size_t size) {
    bytes.insert(bytes.end(), data, data + size);
  });
  return bytes;
}

void write_file_safely(const fs::path& file, const FileBytes& bytes, const WriteOptions& options) {
  write_file_safely(
      file, [&](FileWriter& writer) { writer.write(bytes.data(), bytes.size()); }, options);
}

void write_file_safely(const fs::path& file, const FileContents& contents,
                       const WriteOptions& options) {
  struct stat old {};
  bool exists = ::stat(file.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) throw FileStepError(FileStep::open, errno);
  if (exists && S_ISDIR(old.st_mode)) throw FileStepError(FileStep::open, EISDIR);
  if (exists && options.create_new) throw FileStepError(FileStep::open, EEXIST);
  if (!exists && !options.create && !options.create_new)
    throw FileStepError(FileStep::open, ENOENT);
  if (exists && !S_ISREG(old.st_mode)) return write_in_place(file, contents, options.append);

  remove_stale_temps(file.parent_path());
  SiblingTemp temp(file, exists ? &old : nullptr);
  if (exists && options.append) {
    Fd in = open_or_throw(file, O_RDONLY, FileStep::open);
    read_all(in.get(), FileStep::write,
             [&](const unsigned char* data, size_t size) { write_all(temp.fd(), data, size); });
  }
  FileWriter writer(temp.fd());
  contents(writer);
  writer.flush();
  temp.place_as(file, options.create_new);
}

FileStat stat_following_links(const fs::path& path) {
  struct statx info {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
    throw std::system_error(errno, std::generic_category());
  auto millis = [](const struct statx_timestamp& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
  };
  FileStat stat;
  stat.is_file = S_ISREG(info.stx_mode);
  stat.is_directory = S_ISDIR(info.stx_mode);
  stat.is_symlink = S_ISLNK(info.stx_mode);
  stat.size = info.stx_size;
  stat.mtime = millis(info.stx_mtime);
  stat.atime = millis(info.stx_atime);
  if (info.stx_mask & STATX_BTIME) stat.birthtime = millis(info.stx_btime);
  stat.readonly = (info.stx_mode & 0222) == 0;
  stat.dev = makedev(info.stx_dev_major, info.stx_dev_minor);
  stat.ino = info.stx_ino;
  stat.mode = info.stx_mode;
  stat.nlink = info.stx_nlink;
  stat.uid = info.stx_uid;
  stat.gid = info.stx_gid;
  stat.rdev = makedev(info.stx_rdev_major, info.stx_rdev_minor);
  stat.blksize = info.stx_blksize;
  stat.blocks = info.stx_blocks;
  return stat;
}

void make_directory(const fs::path& folder, bool recursive) {
  if (!recursive) {
    if (::mkdir(folder.c_str(), 0777) != 0) throw std::system_error(errno, std::generic_category());
    return;
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::system_error(error);
  if (!fs::is_directory(folder)) throw std::system_error(EEXIST, std::generic_category());
}

void remove_path(const fs::path& path, bool recursive) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) throw std::system_error(errno, std::generic_category());
  if (S_ISDIR(info.st_mode) && recursive) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) throw std::system_error(error);
    return;
  }
  int status = S_ISDIR(info.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
  if (status != 0) throw std::system_error(errno, std::generic_category());
}

}  // namespace quor
