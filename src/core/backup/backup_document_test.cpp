#include "core/backup/backup_document.h"

#include "core/backup/backup_tables.h"
#include "core/backup/backup_test_fixture.h"
#include "core/backup/json_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quor {
namespace {

using testing::BackupTest;

TEST_F(BackupTest, AFreshDatabaseHoldsTheMainAccountAndTheCurrency) {
  const std::string text = backup();
  EXPECT_THAT(text,
              ::testing::StartsWith(
                  "{\n  \"version\": 1,\n  \"exportedAt\": \"2025-03-01T08:15:30.123Z\",\n"
                  "  \"app\": \"quor-personal-finance\",\n  \"tables\": {\n    \"accounts\": [\n"));
  const Json document = Json::parse(text);
  std::vector<std::string> keys, tables;
  for (const auto& [key, value] : document.items()) keys.push_back(key);
  for (const auto& [key, value] : document["tables"].items()) tables.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "exportedAt", "app", "tables"}));
  EXPECT_EQ(tables, std::vector<std::string>(BACKUP_TABLES.begin(), BACKUP_TABLES.end()));
  for (const std::string& table : tables) {
    const Json& rows = document["tables"][table];
    if (table == "accounts") {
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0]["name"], "Main Account");
      EXPECT_EQ(rows[0].begin().key(), "id");
    } else if (table == "settings") {
      EXPECT_EQ(rows, Json::parse(R"([{"key": "currency", "value": "ZAR"}])"));
    } else {
      EXPECT_EQ(rows, Json::array()) << table;
    }
  }
}

// JSON.stringify(document, null, 2) writes exactly what nlohmann's dump(2) writes for these
// values, so a document that survives being parsed and dumped again has the page's layout:
// two-space indentation, ": " after keys, "[]" for an empty list, no final line break.
TEST_F(BackupTest, TheLayoutIsJsonStringifyWithTwoSpaces) {
  fill();
  const std::string text = backup();
  EXPECT_EQ(Json::parse(text).dump(2), text);
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(BackupTest, ValuesAreWrittenAsJavaScriptWritesThem) {
  execute(db, "CREATE TABLE probe (v)");
  const std::pair<SqlValue, std::string> cases[] = {
      {30.0, "30"},  // a whole real without ".0"
      {-0.0, "0"},
      {12.5, "12.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},
      {1.5e-7, "1.5e-7"},
      {std::int64_t{9007199254740993}, "9007199254740993"},  // beyond a double, kept whole
      {std::string("tab\tquote\" back\\ bell\x07 é"), R"("tab\tquote\" back\\ bell\u0007 é")"},
      {std::string("bad \xFF byte"), "\"bad \xEF\xBF\xBD byte\""},
      {nullptr, "null"},
  };
  for (const auto& [value, text] : cases) {
    execute(db, "DELETE FROM probe");
    execute(db, "INSERT INTO probe VALUES (?)", {value});
    std::string written;
    for_each_row(db, "SELECT v FROM probe", {},
                 [&](const Statement& row) { append_json_value(written, row, 0); });
    EXPECT_EQ(written, text);
  }
}

// The document is written beside the old file and renamed over it only when whole, so a backup
// that fails half-way (here a table that cannot be read) leaves an older backup as it was.
TEST_F(BackupTest, AFailedBackupLeavesTheOlderFile) {
  const auto file = dir.path() / "march.quor";
  write_text(file, "older backup");
  execute(db, "DROP TABLE allocation_presets");
  EXPECT_THAT(testing::refusal_of([&] { export_full_backup(db, file, kExportedAt); }),
              ::testing::HasSubstr("no such table: allocation_presets"));
  EXPECT_EQ(read_text(file), "older backup");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace quor
