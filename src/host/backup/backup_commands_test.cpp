#include "host/backup/backup_commands.h"

#include "core/sqlite/query.h"
#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"
#include "host/dialog/dialog_queue.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor {
namespace {

namespace fs = std::filesystem;

class BackupCommandsTest : public ::testing::Test {
 protected:
  testing::TempDir dir;
  testing::ScopedEnv data_home{"XDG_DATA_HOME", dir.path().string()};
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  DialogQueue dialogs;
  CommandSet set = backup_commands(store, dialogs);

  Json call(const std::string& name, Json args = Json::object()) {
    return std::get<Json>(
        set.find(name)->run(Invocation{Args("plugin:backup|" + name, std::move(args)), {}, {}}));
  }

  std::int64_t cards() {
    return store.database().read([](Connection& db) {
      return std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM accounts"));
    });
  }
};

// A cancelled dialog or a No answers false and changes nothing; the save dialog's bare name
// gets the backup's extension; each operation takes exactly the dialogs it needs.
TEST_F(BackupCommandsTest, DialogsComeFirstAndANoChangesNothing) {
  dialogs.push(DialogQueue::Kind::save, nullptr);
  EXPECT_EQ(call("export_full_backup"), false);

  dialogs.push(DialogQueue::Kind::save, (dir.path() / "march").string());
  EXPECT_EQ(call("export_full_backup"), true);
  EXPECT_TRUE(fs::exists(dir.path() / "march.quor"));

  dialogs.push(DialogQueue::Kind::message, "No");
  EXPECT_EQ(call("restore_backup"), false);
  dialogs.push(DialogQueue::Kind::message, "Yes");
  dialogs.push(DialogQueue::Kind::open, nullptr);
  EXPECT_EQ(call("restore_backup"), false);

  dialogs.push(DialogQueue::Kind::message, "No");
  EXPECT_EQ(call("reset_all_data"), false);
  EXPECT_EQ(cards(), 1);

  // A filter that is no date is refused before the dialog opens.
  dialogs.push(DialogQueue::Kind::save, nullptr);
  EXPECT_THROW(call("export_transactions_csv", {{"fromDate", "2025-02-30"}}), std::exception);
  EXPECT_EQ(call("export_transactions_csv", {{"fromDate", ""}, {"toDate", nullptr}}), false);

  fs::create_directories(dir.path() / "com.quor.desktop" / "documents");
  std::ofstream(dir.path() / "com.quor.desktop" / "documents" / "1_1_abcdef.pdf") << "slip";
  dialogs.push(DialogQueue::Kind::message, "Yes");
  EXPECT_EQ(call("reset_all_data"), true);
  EXPECT_EQ(cards(), 0);
  EXPECT_TRUE(fs::is_empty(dir.path() / "com.quor.desktop" / "documents"));

  dialogs.push(DialogQueue::Kind::message, "Yes");
  dialogs.push(DialogQueue::Kind::open, (dir.path() / "march.quor").string());
  EXPECT_EQ(call("restore_backup"), true);
  EXPECT_EQ(cards(), 1);
}

}  // namespace
}  // namespace quor
