#include "core/backup/restore.h"

#include "core/backup/backup_messages.h"
#include "core/backup/backup_test_fixture.h"
#include "core/backup/reset.h"
#include "core/database/derived_tables_expect.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace quor {
namespace {

class RestoreTest : public testing::BackupTest {
 protected:
  static std::string document(const Json& tables, const Json& version = 1) {
    return Json{{"version", version},
                {"exportedAt", "2025-03-01T08:15:30.123Z"},
                {"app", "quor-personal-finance"},
                {"tables", tables}}
        .dump(2);
  }

  static Json with(Json row, const Json& changes) {
    row.update(changes);
    return row;
  }

  std::string refusal(const std::string& text) {
    return testing::refusal_of([&] { restore_backup_text(db, text); });
  }

  const Json main_card = {{"id", 1}, {"name", "Main Account"}};
  const Json spend = {{"id", 1},         {"date", "2025-03-01"}, {"description", "Tea"},
                      {"amount", -20.5}, {"type", "expense"},    {"account_id", 1}};
};

TEST_F(RestoreTest, ARoundTripGivesBackEveryRowAndId) {
  fill();
  const std::string saved = backup();
  execute(db, "DELETE FROM documents");  // attachment rows are not in a backup
  const std::string everything = snapshot();
  execute(db, "DELETE FROM transactions WHERE id = 2");
  card("Opened later");
  execute(db, "UPDATE settings SET value = 'USD' WHERE key = 'currency'");

  restore_backup_text(db, saved);
  EXPECT_EQ(snapshot(), everything);
  // Through a reset too: every row the program writes passes the restore's rules.
  reset_all_data(db, dir.path() / "documents");
  restore_backup_text(db, saved);
  EXPECT_EQ(snapshot(), everything);
  testing::expect_derived_in_step(db, "ffe");
  execute(db, "UPDATE transactions SET description = 'Toffee' WHERE id = 2");
  testing::expect_derived_in_step(db, "ffe");
}

// Each refusal comes before the old rows are touched, or undoes everything it did.
TEST_F(RestoreTest, ARefusedFileLeavesEveryOldRow) {
  fill();
  const std::string before = snapshot();
  const std::string later_keys =
      document({{"accounts", Json::array({main_card})},
                {"transactions",
                 Json::array({spend, with(spend, {{"id", 2}, {"amount", Json::array({1})}})})}});
  const std::pair<std::string, std::string> cases[] = {
      {"{\"version\": 1, \"tables\": {", std::string(kBackupNotJson)},
      {"{\"version\": 1, \"tables\": {}} trailing", std::string(kBackupNotJson)},
      {document(Json::object(), 0), std::string(kBackupFormat)},
      {document(Json::object(), ""), std::string(kBackupFormat)},
      {document(Json::object(), nullptr), std::string(kBackupFormat)},
      {R"({"version": 1})", std::string(kBackupFormat)},
      {document(Json::array()), std::string(kBackupFormat)},
      {document(5), std::string(kBackupFormat)},
      {"[1, 2]", std::string(kBackupFormat)},
      {document({{"accounts", Json::array({main_card, 5})}}), std::string(kBackupFormat)},
      {document({{"accounts", Json::array({{{"id", 1}, {"nme", "Typo"}}})}}),
       "Invalid backup file: accounts has no column nme"},
      {later_keys, "Invalid backup file: transactions row 2: amount holds a list or an object"},
      {document({{"accounts", Json::array({with(main_card, {{"name", nullptr}})})}}),
       "Invalid backup file: NOT NULL constraint failed: accounts.name"},
      {document({{"accounts", Json::array({main_card, main_card})}}),
       "Invalid backup file: UNIQUE constraint failed: accounts.id"},
      {document({{"accounts", Json::array({main_card})},
                 {"transactions", Json::array({with(spend, {{"account_id", 9}})})}}),
       "Invalid backup file: transactions id 1 refers to a missing row of accounts"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(refusal(text), message) << text;
    EXPECT_EQ(snapshot(), before) << text;
  }
}

// The rules the writers follow hold for a file edited by hand too, and the refusal comes before
// any old row is touched.
TEST_F(RestoreTest, ValuesNoWriterWouldStoreAreRefused) {
  fill();
  const std::string before = snapshot();
  const Json income = with(spend, {{"id", 2}, {"amount", 100}, {"type", "income"}});
  const Json leg = with(spend, {{"id", 3}, {"type", "transfer"}, {"transfer_pair_id", "p-1"}});
  const Json item = {
      {"id", 1},           {"description", "Rent"},  {"amount", 10},
      {"type", "expense"}, {"frequency", "monthly"}, {"next_due_date", "2025-04-01"}};
  // The first row names the columns of every row.
  const Json first =
      with(spend, {{"tax_amount", 0}, {"is_atm", false}, {"transfer_pair_id", nullptr}});
  auto spends = [&](const Json& changes) {
    return document({{"accounts", Json::array({main_card})},
                     {"transactions", Json::array({first, with(income, changes)})}});
  };
  const std::string row2 = "Invalid backup file: transactions row 2: ";
  const std::pair<std::string, std::string> cases[] = {
      {spends({{"amount", "abc"}}), row2 + "the amount is not a number."},
      {spends({{"amount", 1e308}}),
       row2 + "the amount is beyond the largest amount, 1 000 000 000 000."},
      {spends({{"amount", -1e12 - 0.5}}),
       row2 + "the amount is beyond the largest amount, 1 000 000 000 000."},
      {spends({{"tax_amount", "12"}}), row2 + "the tax amount is not a number."},
      {spends({{"date", "yesterday"}}),
       row2 + "the date is not a day written YYYY-MM-DD (\"yesterday\")."},
      {spends({{"date", "2025-13-45"}}),
       row2 + "the date is not a day written YYYY-MM-DD (\"2025-13-45\")."},
      {spends({{"date", "2025-02-29"}}),
       row2 + "the date is not a day written YYYY-MM-DD (\"2025-02-29\")."},
      {spends({{"type", "gift"}}),
       row2 + "the type is not income, expense or transfer (\"gift\")."},
      {spends({{"is_atm", 2}}), row2 + "is atm is not true or false."},
      {spends({{"id", 9223372036854775807LL}}),
       row2 + "the id is not a whole number from 1 to 9007199254740991."},
      {spends({{"id", 9007199254740992LL}}),
       row2 + "the id is not a whole number from 1 to 9007199254740991."},
      {spends({{"id", 0}}), row2 + "the id is not a whole number from 1 to 9007199254740991."},
      {spends({{"id", "abc"}}),
       row2 + "the id is not a whole number from 1 to 9007199254740991 (\"abc\")."},
      {spends({{"account_id", "1"}}),
       row2 + "the account id is not a whole number from 1 to 9007199254740991 (\"1\")."},
      {document({{"accounts", Json::array({with(main_card, {{"hidden", "yes"}})})}}),
       "Invalid backup file: accounts row 1: hidden is not true or false (\"yes\")."},
      {document({{"accounts", Json::array({main_card})},
                 {"recurring_transactions", Json::array({with(item, {{"type", "weird"}})})}}),
       "Invalid backup file: recurring_transactions row 1: the type is not income or expense "
       "(\"weird\")."},
      {document({{"accounts", Json::array({main_card})},
                 {"recurring_transactions",
                  Json::array({with(item, {{"next_due_date", "not-a-date"}})})}}),
       "Invalid backup file: recurring_transactions row 1: the next due date is not a day "
       "written YYYY-MM-DD (\"not-a-date\")."},
      // A pair of one leg, and one of three.
      {document({{"accounts", Json::array({main_card})},
                 {"transactions", Json::array({first, income, leg})}}),
       "Invalid backup file: transactions row 3: the transfer has 1 leg instead of two."},
      {document(
           {{"accounts", Json::array({main_card})},
            {"transactions", Json::array({leg, with(leg, {{"id", 4}}), with(leg, {{"id", 5}})})}}),
       "Invalid backup file: transactions row 1: the transfer has 3 legs instead of two."},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(refusal(text), message) << text;
    EXPECT_EQ(snapshot(), before) << text;
  }
}

// A restore and a reset leave each id counter at the table's largest id: a row once restored
// with a large id no longer decides the ids of the rows after it.
TEST_F(RestoreTest, IdCountersFollowTheRestoredRows) {
  const auto next_id = [&] {
    return execute(db,
                   "INSERT INTO transactions (date, description, amount, type) VALUES"
                   " ('2025-04-01', 'Next', -1, 'expense')")
        .last_insert_id;
  };
  restore_backup_text(db, document({{"accounts", Json::array({main_card})},
                                    {"transactions", Json::array({with(spend, {{"id", 5000}})})}}));
  EXPECT_EQ(next_id(), 5001);
  restore_backup_text(db, document({{"accounts", Json::array({main_card})},
                                    {"transactions", Json::array({with(spend, {{"id", 3}})})}}));
  EXPECT_EQ(next_id(), 4);
  restore_backup_text(db, document({{"accounts", Json::array({main_card})}}));
  EXPECT_EQ(next_id(), 1);
}

std::vector<int> inserts_of(Connection& db, const std::function<void()>& run) {
  std::vector<int> rows;
  auto trace = [](unsigned, void* context, void*, void* sql) -> int {
    const std::string text = static_cast<const char*>(sql);
    if (text.rfind("INSERT INTO transactions", 0) == 0) {
      int groups = 0;
      for (std::size_t at = text.find("(?"); at != std::string::npos; at = text.find("(?", at + 1))
        ++groups;
      static_cast<std::vector<int>*>(context)->push_back(groups);
    }
    return 0;
  };
  sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, trace, &rows);
  run();
  sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
  return rows;
}

TEST_F(RestoreTest, RowsGoInStatementsOfAtMostFiveHundred) {
  Json rows = Json::array();
  for (int id = 1; id <= 1234; ++id) rows.push_back(with(spend, {{"id", id}}));
  const std::string text =
      document({{"accounts", Json::array({main_card})}, {"transactions", rows}});
  EXPECT_EQ(inserts_of(db, [&] { restore_backup_text(db, text); }),
            (std::vector<int>{500, 500, 234}));
  EXPECT_EQ(count("transactions"), 1234);
}

// Columns come from the first row's keys that look like names; everything else is passed over,
// so a key can never reach the statement's text.
TEST_F(RestoreTest, OddKeysAndKeysOfLaterRowsAreIgnored) {
  const Json first = {
      {"id", 1}, {"name", "Main"}, {"amount; DROP TABLE accounts", 1}, {"hidden", true}};
  const Json second = {{"id", 2},
                       {"name", "Second"},
                       {"color", "#000000"},
                       {"notes", {{"nested", 1}}},
                       {"hidden", false}};
  restore_backup_text(db, document({{"accounts", Json::array({first, second})}}));
  EXPECT_EQ(select_records(db, "SELECT id, name, color, hidden FROM accounts ORDER BY id"),
            Json::parse(R"([{"id": 1, "name": "Main", "color": "#3ddcff", "hidden": 1},
                            {"id": 2, "name": "Second", "color": "#3ddcff", "hidden": 0}])"));
}

TEST_F(RestoreTest, ATableTheFileLacksIsLeftEmpty) {
  fill();
  // A version other than 1 is not compared: any value that is not false-like will do.
  restore_backup_text(db, document({{"accounts", Json::array({main_card})},
                                    {"budgets", Json::array()},
                                    {"settings", {{"not", "a list"}}},
                                    {"documents", Json::array({{{"id", 5}}})}},
                                   "2"));
  for (const std::string table : {"transactions", "budgets", "settings", "assets", "documents"})
    EXPECT_EQ(count(table), 0) << table;
  EXPECT_EQ(count("accounts"), 1);
}

// As JSON.parse reads a file: of two equal keys the later one counts.
TEST_F(RestoreTest, TheLaterOfTwoEqualKeysCounts) {
  const std::string text = R"({"version": 1,
    "tables": {"accounts": [{"id": 7, "name": "Dropped"}]},
    "tables": {"accounts": [{"id": 8, "name": "Dropped too"}],
               "accounts": [{"id": 9, "name": "Kept", "name": "Kept, renamed"}]}})";
  restore_backup_text(db, text);
  EXPECT_EQ(select_records(db, "SELECT id, name FROM accounts"),
            Json::parse(R"([{"id": 9, "name": "Kept, renamed"}])"));
}

TEST_F(RestoreTest, AFileWithAByteOrderMarkIsRead) {
  const auto file = dir.path() / "march.quor";
  write_text(file, "\xEF\xBB\xBF" + document({{"accounts", Json::array({main_card})}}));
  restore_backup(db, file);
  EXPECT_EQ(count("accounts"), 1);
  EXPECT_EQ(testing::refusal_of([&] { restore_backup(db, dir.path() / "gone.quor"); }),
            "Couldn't read " + (dir.path() / "gone.quor").string() + ": No such file or directory");
}

}  // namespace
}  // namespace quor
