/*
 * Runs write_file_safely on real files in a temporary folder to check what becomes of its
 * temporary files, both those left by earlier writes and the one of a write that throws.
 */
#include "core/platform/file_io.h"

#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <stdexcept>

namespace quor {
namespace {

namespace fs = std::filesystem;

// A set, because directory_iterator gives entries in no specified order.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

void make_file(const fs::path& path, std::chrono::hours age) {
  std::ofstream(path) << "partial";
  // The unnamed stream above is closed by the end of its statement, so no later flush can
  // overwrite the age set here.
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// A write killed midway leaves its temporary file; the next write into the same folder removes
// those older than a day, and nothing that is not the program's own or may still be written.
TEST(WriteFileSafely, RemovesTheTemporaryFilesOfKilledWrites) {
  testing::TempDir dir;
  const fs::path other = dir.path() / "other";
  fs::create_directories(other);
  // The one file that must go: twelve hex digits after the prefix and older than 24 hours. The
  // others each miss one condition: too young, not hex digits, thirteen digits, or in a subfolder,
  // which the scan does not enter.
  make_file(dir.path() / ".quor-write-0123456789ab", std::chrono::hours(25));
  make_file(dir.path() / ".quor-write-fedcba987654", std::chrono::hours(1));
  make_file(dir.path() / ".quor-write-notours", std::chrono::hours(48));
  make_file(dir.path() / ".quor-write-0123456789abc", std::chrono::hours(48));
  make_file(other / ".quor-write-0123456789ab", std::chrono::hours(48));

  write_file_safely(dir.path() / "backup.quor", FileBytes{'{', '}'}, WriteOptions{});

  EXPECT_EQ(names_in(dir.path()),
            (std::set<std::string>{"backup.quor", ".quor-write-fedcba987654", ".quor-write-notours",
                                   ".quor-write-0123456789abc", "other"}));
  EXPECT_EQ(names_in(other), std::set<std::string>{".quor-write-0123456789ab"});
}

TEST(WriteFileSafely, AFailedWriteLeavesNoTemporaryFile) {
  testing::TempDir dir;
  const fs::path file = dir.path() / "export.csv";
  EXPECT_THROW(write_file_safely(
                   file,
                   [](FileWriter& out) {
                     // Three MiB is above the writer's one MiB chunk, so these bytes reach the
                     // temporary file before the throw; a short text would still be in the buffer.
                     out.write(std::string(3 << 20, 'x'));
                     throw std::runtime_error("cut short");
                   },
                   WriteOptions{}),
               std::runtime_error);
  // Unwinding destroys the temporary's owner, which unlinks it because it was not yet renamed.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace quor
