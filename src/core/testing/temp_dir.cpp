/*
 * Creates a uniquely named temporary directory and deletes it, contents included, on destruction.
 */
#include "core/testing/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quor::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quor-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Entries can't be removed from a directory without owner write permission.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quor::testing
