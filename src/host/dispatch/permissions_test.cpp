/*
 * Checks FileScope against real folders in a temporary directory, because its answers depend on
 * resolving links on disk. Each test starts with only the app folder in scope and widens it from
 * there.
 */
#include "host/dispatch/permissions.h"

#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor {
namespace {

namespace fs = std::filesystem;

class FileScopeTest : public ::testing::Test {
 protected:
  // scope_ is built before the app folder exists on disk, so resolving has to cope with a missing
  // path.
  FileScopeTest() : app_(root_.path() / "com.quor.desktop"), scope_(app_) {
    fs::create_directories(app_ / "documents");
    fs::create_directories(root_.path() / "com.quor.desktop2");
    fs::create_directories(root_.path() / "Downloads" / "deep");
  }

  testing::TempDir root_;
  fs::path app_;
  FileScope scope_;
};

TEST_F(FileScopeTest, TheAppFolderAndBelowOnly) {
  EXPECT_TRUE(scope_.allows(app_));
  EXPECT_TRUE(scope_.allows(app_ / "ploverbook.db"));
  EXPECT_TRUE(scope_.allows(app_ / "documents" / "1-2-abc.pdf"));
  // The sibling's path begins with the app folder's full text, so a plain string prefix test would
  // let it in.
  EXPECT_FALSE(scope_.allows(root_.path() / "com.quor.desktop2" / "x"));
  EXPECT_FALSE(scope_.allows(root_.path()));
  EXPECT_FALSE(scope_.allows(app_ / ".." / "Downloads" / "x.csv"));
}

TEST_F(FileScopeTest, PickedFileAndFoldersJoinTheScope) {
  fs::path picked = root_.path() / "Downloads" / "statement.csv";
  EXPECT_FALSE(scope_.allows(picked));
  scope_.allow_file(picked);
  EXPECT_TRUE(scope_.allows(picked));
  EXPECT_FALSE(scope_.allows(root_.path() / "Downloads" / "other.csv"));

  scope_.allow_folder(root_.path() / "Downloads", false);
  EXPECT_TRUE(scope_.allows(root_.path() / "Downloads" / "other.csv"));
  EXPECT_FALSE(scope_.allows(root_.path() / "Downloads" / "deep" / "x.csv"));
  // The earlier non-recursive entry stays in the list; the check goes on past it to this one.
  scope_.allow_folder(root_.path() / "Downloads", true);
  EXPECT_TRUE(scope_.allows(root_.path() / "Downloads" / "deep" / "x.csv"));
}

TEST_F(FileScopeTest, ASymlinkOutOfTheAppFolderIsJudgedByItsTarget) {
  fs::create_directory_symlink(root_.path() / "Downloads", app_ / "escape");
  EXPECT_FALSE(scope_.allows(app_ / "escape" / "x.csv"));
}

}  // namespace
}  // namespace quor
