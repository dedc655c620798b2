#include "core/backup/reset.h"

#include "core/backup/backup_tables.h"
#include "core/backup/backup_test_fixture.h"
#include "core/database/derived_tables_expect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quor {
namespace {

class ResetTest : public testing::BackupTest {
 protected:
  std::filesystem::path documents = dir.path() / "documents";

  void SetUp() override {
    BackupTest::SetUp();
    fill();
    std::filesystem::create_directories(documents / "left-over");
    write_text(documents / "1_1_abcdef.pdf", "slip");
    write_text(documents / "2_1_ghijkl.png", "photo");
  }
};

TEST_F(ResetTest, EveryTableAndTheDocumentsFolderAreEmptiedButAppMeta) {
  const Json meta = select_records(db, "SELECT * FROM app_meta");
  reset_all_data(db, documents);
  for (std::string_view table : RESET_DELETE_ORDER)
    EXPECT_EQ(count(std::string(table)), 0) << table;
  EXPECT_EQ(count("documents"), 0);
  EXPECT_EQ(count("transaction_totals"), 0);
  EXPECT_EQ(select_value(db, "PRAGMA foreign_keys"), SqlValue(std::int64_t{1}));
  execute(db,
          "INSERT INTO transactions (date, description, amount, type) VALUES"
          " ('2025-04-01', 'Coffee', -5, 'expense')");
  testing::expect_derived_in_step(db, "ffe");
  EXPECT_EQ(select_records(db, "SELECT * FROM app_meta"), meta);
  EXPECT_TRUE(std::filesystem::is_directory(documents));
  EXPECT_TRUE(std::filesystem::is_empty(documents));
}

// After a reset a new record never takes the id of one a page may still show, with its first
// version: the cards go on from the two the store held. A counter that stood at the largest id a
// page can name starts again from 1.
TEST_F(ResetTest, IdsGoOnFromTheOldRecordsUnlessNoneIsLeftToGive) {
  execute(db,
          "INSERT INTO transactions (id, date, description, amount, type) VALUES"
          " (9007199254740991, '2025-04-01', 'Last', -5, 'expense')");
  reset_all_data(db, documents);
  EXPECT_EQ(execute(db,
                    "INSERT INTO transactions (date, description, amount, type) VALUES"
                    " ('2025-04-01', 'First', -5, 'expense')")
                .last_insert_id,
            1);
  EXPECT_EQ(card("First card"), 3);
}

// A failure on the last table (the settings, after every other table was emptied) undoes the
// whole reset, and no file is removed.
TEST_F(ResetTest, AFailureMidResetKeepsEveryRowAndFile) {
  fail_writes("settings", "DELETE", "1");
  const std::string before = snapshot();
  EXPECT_THAT(testing::refusal_of([&] { reset_all_data(db, documents); }),
              ::testing::HasSubstr("refused"));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(read_text(documents / "2_1_ghijkl.png"), "photo");
}

}  // namespace
}  // namespace quor
