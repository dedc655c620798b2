/*
 * Exercises the restore of a backup against a database: what comes back, what is refused, and that
 * a refusal changes nothing. The tests build a backup as Json, turn it into text and hand it to
 * restore_backup_text; the last one goes through a file on disk. The refusal tests take one
 * snapshot of the filled database, then compare the exact message and the snapshot again after
 * each bad file. The successful restores are judged by the rows, record versions, next ids and
 * traced INSERT statements they leave. Versions are compared apart from the rest, because a
 * restore raises them on purpose.
 */
#include "core/backup/restore.h"

#include "core/backup/backup_messages.h"
#include "core/backup/backup_test_fixture.h"
#include "core/backup/reset.h"
#include "core/database/derived_tables_expect.h"
#include "core/store/column_rules.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <map>

namespace quor {
namespace {

// Adds to the shared fixture the means to write a backup by hand, with just one thing wrong where
// a test needs it, and to read the message of the refusal.
class RestoreTest : public testing::BackupTest {
 protected:
  // Neither argument is checked, so a test can pass a number as the tables or null as the version
  // and get a file that is well-formed JSON but a wrong backup.
  static std::string document(const Json& tables, const Json& version = 1) {
    return Json{{"version", version},
                {"exportedAt", "2025-03-01T08:15:30.123Z"},
                {"app", "quor-personal-finance"},
                {"tables", tables}}
        .dump(2);
  }

  // The row is taken by value, so the shared constants stay as they are. A key in the changes
  // replaces the one in the row or is added to it; a null value is stored as null and does not
  // remove the key.
  static Json with(Json row, const Json& changes) {
    row.update(changes);
    return row;
  }

  // Gives the text of the refusal, so a test can compare the whole message and not just that
  // something was thrown.
  std::string refusal(const std::string& text) {
    return testing::refusal_of([&] { restore_backup_text(db, text); });
  }

  const Json main_card = {{"id", 1}, {"name", "Main Account"}};
  // Names account 1, so a file holding this row must also hold main_card, or the restore refuses
  // it for a missing row of accounts. It has no tax_amount or is_atm: as a first row it leaves
  // those columns out of the insert and their defaults apply, while after a first row that has
  // them it lacks required values.
  const Json spend = {{"id", 1},         {"date", "2025-03-01"}, {"description", "Tea"},
                      {"amount", -20.5}, {"type", "expense"},    {"account_id", 1}};
};

// The lowest and highest version of each table of records that holds any.
std::map<std::string, std::pair<std::int64_t, std::int64_t>> version_spans(Connection& db) {
  std::map<std::string, std::pair<std::int64_t, std::int64_t>> spans;
  for (std::string_view table : BACKUP_TABLES) {
    // Tables whose rules have no version column are passed over, since the query below would name
    // a column they lack.
    if (find_column_rule(table, "version") == nullptr) continue;
    // An aggregate without GROUP BY gives one row even for an empty table, with NULL for both
    // values. The HAVING clause drops that row, so an empty table gets no entry in the map.
    for_each_row(
        db, "SELECT MIN(version), MAX(version) FROM " + std::string(table) + " HAVING COUNT(*) > 0",
        {}, [&](const Statement& row) {
          spans[std::string(table)] = {row.column_integer(0), row.column_integer(1)};
        });
  }
  return spans;
}

// Every record's version set back to the first, so two states compare whole.
void forget_versions(Connection& db) {
  // A restore lifts versions above those the table held, so two snapshots of equal records would
  // still differ in that column. Both sides of a comparison need this call first.
  for (std::string_view table : BACKUP_TABLES)
    if (find_column_rule(table, "version") != nullptr)
      execute(db, "UPDATE " + std::string(table) + " SET version = 1 WHERE version <> 1");
}

TEST_F(RestoreTest, ARoundTripGivesBackEveryRowAndId) {
  fill();
  // The backup is taken before the versions are set back and before the edits below, so it holds
  // the records as fill left them.
  const std::string saved = backup();
  execute(db, "DELETE FROM documents");  // attachment rows are not in a backup
  forget_versions(db);
  // The expected state is taken after the documents rows are gone and the versions are level,
  // because neither would match after the restore.
  const std::string everything = snapshot();
  // These four changes cover a row that must come back, a row that must go, and two edited values
  // that must return to what the backup holds.
  execute(db, "DELETE FROM transactions WHERE id = 2");
  card("Opened later");
  execute(db, "UPDATE transactions SET description = 'Scone' WHERE id = 1");
  execute(db, "UPDATE settings SET value = 'USD' WHERE key = 'currency'");

  // A page that showed a record before the restore sends a version no restored record of its
  // table has.
  const auto shown = version_spans(db);
  restore_backup_text(db, saved);
  // The lowest version after the restore is held against the highest before it, which proves the
  // rule for each record of the table at once: if the highest was 4, the lowest must be at least
  // 5. The lookup with at throws if a table has rows now but had none before the restore.
  for (const auto& [table, span] : version_spans(db))
    EXPECT_GT(span.first, shown.at(table).second) << table;
  forget_versions(db);
  EXPECT_EQ(snapshot(), everything);
  // Through a reset too: every row the program writes passes the restore's rules.
  reset_all_data(db, dir.path() / "documents");
  restore_backup_text(db, saved);
  forget_versions(db);
  EXPECT_EQ(snapshot(), everything);
  testing::expect_derived_in_step(db, "ffe");
  // Toffee contains the text given to the check, so the second call shows that the derived tables
  // also follow an edit made after the restore, not just the restored rows.
  execute(db, "UPDATE transactions SET description = 'Toffee' WHERE id = 2");
  testing::expect_derived_in_step(db, "ffe");
}

// Each refusal comes before the old rows are touched, or undoes everything it did.
TEST_F(RestoreTest, ARefusedFileLeavesEveryOldRow) {
  fill();
  const std::string before = snapshot();
  // The first transaction is valid and the second holds a list as its amount, so the expected
  // message must name row 2. Rows are counted from 1.
  const std::string later_keys =
      document({{"accounts", Json::array({main_card})},
                {"transactions",
                 Json::array({spend, with(spend, {{"id", 2}, {"amount", Json::array({1})}})})}});
  // The cases run from text that does not parse, through a wrong version or shape, to an unknown
  // column, bad values, a repeated id and a broken reference. In the last one the transaction
  // names account 9 while the file holds only account 1; that message gives the id of the row, not
  // its position.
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
       "Invalid backup file: accounts row 1: the name is missing."},
      {document({{"accounts", Json::array({main_card, main_card})}}),
       "Invalid backup file: two rows of accounts have the same id"},
      {document({{"accounts", Json::array({main_card})},
                 {"transactions", Json::array({with(spend, {{"account_id", 9}})})}}),
       "Invalid backup file: transactions id 1 refers to a missing row of accounts"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(refusal(text), message) << text;
    // Checked after each case and not once at the end, so a file that changed something is named
    // by its own failure and cannot hide behind a later one.
    EXPECT_EQ(snapshot(), before) << text;
  }
}

// The rules the writers follow hold for a file edited by hand too, and the refusal comes before
// any old row is touched.
TEST_F(RestoreTest, ValuesNoWriterWouldStoreAreRefused) {
  fill();
  const std::string before = snapshot();
  // The first row names the columns of every row.
  const Json first =
      with(spend, {{"tax_amount", 0}, {"is_atm", false}, {"transfer_pair_id", nullptr}});
  // Built from the first row, so it has a value for each column that row names and a case fails
  // only through its own change.
  const Json income = with(first, {{"id", 2}, {"amount", 100}, {"type", "income"}});
  // One leg of a transfer. The pair is known by the shared transfer_pair_id, so copies of this row
  // with other ids count as further legs of p-1.
  const Json leg = with(first, {{"id", 3}, {"type", "transfer"}, {"transfer_pair_id", "p-1"}});
  const Json item = {
      {"id", 1},           {"description", "Rent"},  {"amount", 10},
      {"type", "expense"}, {"frequency", "monthly"}, {"next_due_date", "2025-04-01"}};
  // The changes go on the second row while the first stays valid, which is why the messages of
  // these cases speak of row 2.
  auto spends = [&](const Json& changes) {
    return document({{"accounts", Json::array({main_card})},
                     {"transactions", Json::array({first, with(income, changes)})}});
  };
  const std::string row2 = "Invalid backup file: transactions row 2: ";
  // Several values sit right at a limit: -1e12 - 0.5 is half a unit past the largest amount,
  // 9007199254740992 is one past the largest id, and 2025-02-29 fails because 2025 is no leap
  // year. Text is not converted, so "12" is no amount and "1" is no account id. The message quotes
  // a refused text but not a refused number.
  const std::pair<std::string, std::string> cases[] = {
      {spends({{"amount", "abc"}}), row2 + "the amount is not a number (\"abc\")."},
      {spends({{"amount", 1e308}}),
       row2 + "the amount is beyond the largest amount, 1 000 000 000 000."},
      {spends({{"amount", -1e12 - 0.5}}),
       row2 + "the amount is beyond the largest amount, 1 000 000 000 000."},
      {spends({{"tax_amount", "12"}}), row2 + "the tax amount is not a number (\"12\")."},
      {spends({{"date", "yesterday"}}),
       row2 + "the date is not a date written YYYY-MM-DD (\"yesterday\")."},
      {spends({{"date", "2025-13-45"}}),
       row2 + "the date is not a date written YYYY-MM-DD (\"2025-13-45\")."},
      {spends({{"date", "2025-02-29"}}),
       row2 + "the date is not a date written YYYY-MM-DD (\"2025-02-29\")."},
      {spends({{"type", "gift"}}),
       row2 + "the type is not income, expense or transfer (\"gift\")."},
      {spends({{"is_atm", 2}}), row2 + "is atm is not true or false."},
      // A key the first row has and a later row lacks leaves NULL, which the column refuses.
      {document(
           {{"accounts", Json::array({main_card})}, {"transactions", Json::array({first, spend})}}),
       "Invalid backup file: transactions row 2: the tax amount and is atm are missing."},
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
       "Invalid backup file: recurring_transactions row 1: the next due date is not a date "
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

// A row of each table with a value for every column that needs one.
const std::map<std::string, Json>& least_rows() {
  // Built once, on the first call, so the returned reference stays valid for the rest of the run.
  // Where a row has an id it is 1, and a row that names a card or asset names 1 too, which matches
  // the two parents with_row puts in the file.
  static const std::map<std::string, Json> rows = {
      {"accounts", {{"id", 1}, {"name", "Main Account"}}},
      {"transactions",
       {{"id", 1},
        {"date", "2025-03-01"},
        {"description", "Tea"},
        {"amount", -20.5},
        {"type", "expense"}}},
      {"budgets", {{"id", 1}, {"category", "Food"}, {"monthly_limit", 2000}}},
      {"recurring_transactions",
       {{"id", 1},
        {"description", "Rent"},
        {"amount", 10},
        {"type", "expense"},
        {"next_due_date", "2025-04-01"}}},
      {"tax_simulations",
       {{"id", 1},
        {"label", "March"},
        {"tax_year", "2025/2026"},
        {"input_json", "{}"},
        {"result_json", "{}"}}},
      {"medical_aid_config", {{"id", 1}, {"tax_year", "2025/2026"}}},
      {"dismissed_alerts", {{"alert_key", "budget-over-1-2025-03"}}},
      {"savings_goals", {{"id", 1}, {"name", "Car"}, {"target_amount", 1000}}},
      {"journal_entries",
       {{"id", 1}, {"date", "2025-03-01"}, {"title", "Plan"}, {"content", "Save"}}},
      {"assets", {{"id", 1}, {"name", "Bike"}, {"purchase_date", ""}}},
      {"asset_value_history",
       {{"id", 1}, {"asset_id", 1}, {"value", 700}, {"recorded_date", "2025-01-01"}}},
      {"asset_repairs",
       {{"id", 1}, {"asset_id", 1}, {"date", "2025-01-01"}, {"description", "Chain"}}},
      {"insurance_policies", {{"id", 1}, {"name", "Cover"}, {"provider", "Insurer"}}},
      {"debit_orders", {{"id", 1}, {"name", "Gym"}, {"account_id", 1}, {"amount", 300}}},
      {"windfall_presets", {{"id", 1}, {"name", "Bonus"}, {"allocations", "[]"}}},
      {"tfsa_contributions", {{"id", 1}, {"date", "2025-03-01"}, {"amount", 500}}},
      {"allocation_presets", {{"id", 1}, {"name", "Payday"}, {"splits", "[]"}}},
      {"settings", {{"key", "currency"}, {"value", "ZAR"}}},
  };
  return rows;
}

// Every table's rows are held to the rules its writers keep: a row that lacks what its table
// needs, text beyond the bound entry uses, a date no calendar has, a value outside its list.
// Each is refused before anything is deleted.
TEST_F(RestoreTest, EveryTableHoldsItsRowsToTheWritersRules) {
  fill();
  const std::string before = snapshot();
  // A card and an asset for the rows that name them, and the row of `table` with `changes`.
  auto with_row = [&](const std::string& table, const Json& changes) {
    // Both parents go into each file, so a row that refers to them is refused for its changed
    // value and not for a missing parent.
    Json tables = {{"accounts", Json::array({least_rows().at("accounts")})},
                   {"assets", Json::array({least_rows().at("assets")})}};
    // Merging an empty object would give back the complete row, so for transactions empty changes
    // stand for a row with no columns at all.
    Json row = table == "transactions" && changes.is_object() && changes.empty()
                   ? Json::object()
                   : with(least_rows().at(table), changes);
    // For accounts and assets this replaces the parent set above, so the changed row is the only
    // one of its table and the message names row 1.
    tables[table] = Json::array({row});
    return document(tables);
  };
  // The refusal holds only the middle of the message; the loop below adds the prefix with table
  // and row, and the full stop.
  struct Case {
    std::string table;
    Json changes;
    std::string refusal;
  };
  // One character more than the 200 a name may have. The other long texts below are likewise one
  // past their bounds: 10001, 1000001 and 101.
  const std::string name_too_long(201, 'n');
  // The title with a NUL is built with an explicit length of 5, since a plain literal would end at
  // the NUL and pass as "Pl". Dates are checked against the calendar as well as the pattern:
  // 2026-02-30 has the right form but no such day, and 2025-1-1 fails for lacking its zeros.
  const Case cases[] = {
      // A row of no columns at all.
      {"transactions", Json::object(), "the date, description, amount and type are missing"},
      {"accounts", {{"name", name_too_long}}, "the name is too long (at most 200 characters)"},
      {"transactions",
       {{"description", std::string(10001, 'd')}},
       "the description is too long (at most 10000 characters)"},
      {"journal_entries",
       {{"title", std::string("Pl\0an", 5)}},
       "the title must not contain a NUL character"},
      {"settings",
       {{"value", std::string(1000001, 'v')}},
       "the value is too long (at most 1000000 characters)"},
      {"tfsa_contributions",
       {{"date", "2026-13-45"}},
       "the date is not a date written YYYY-MM-DD (\"2026-13-45\")"},
      {"medical_aid_config",
       {{"member_count", -3}},
       "the member count is not a whole number from 1 to 10"},
      {"medical_aid_config",
       {{"tax_year", "yesterday"}},
       "the tax year is not a tax year written YYYY/YYYY (\"yesterday\")"},
      {"debit_orders",
       {{"day_of_month", 45}},
       "the day of month is not a whole number from 1 to 31"},
      {"debit_orders",
       {{"next_debit", "2026-02-30"}},
       "the next debit is not a date written YYYY-MM-DD (\"2026-02-30\")"},
      {"recurring_transactions",
       {{"frequency", "hourly"}},
       "the frequency is not weekly, monthly or yearly (\"hourly\")"},
      {"accounts",
       {{"card_expiry_date", "15th"}},
       "the card expiry date is not a date written YYYY-MM-DD (\"15th\")"},
      {"accounts", {{"segment", "family"}}, "the segment is not personal or business (\"family\")"},
      {"savings_goals",
       {{"target_date", "2026-02-29"}},
       "the target date is not a date written YYYY-MM-DD (\"2026-02-29\")"},
      {"savings_goals", {{"priority", 4}}, "the priority is not a whole number from 1 to 3"},
      {"assets",
       {{"insurance_expiry", "soon"}},
       "the insurance expiry is not a date written YYYY-MM-DD (\"soon\")"},
      {"insurance_policies",
       {{"policy_type", "weird"}},
       "the policy type is not health, life, home, vehicle or other (\"weird\")"},
      {"journal_entries",
       {{"reminder_at", "tomorrow"}},
       "the reminder at is not a time written YYYY-MM-DDTHH:MM:SS (\"tomorrow\")"},
      {"dismissed_alerts",
       {{"alert_key", std::string(101, 'k')}},
       "the alert key is too long (at most 100 characters)"},
      {"tax_simulations",
       {{"result_json", "{\"taxYear\":"}},
       "the result json is not JSON text (\"{\"taxYear\":\")"},
      {"windfall_presets", {{"name", nullptr}}, "the name is missing"},
      {"budgets", {{"pinned", 3}}, "pinned is not true or false"},
      {"asset_repairs",
       {{"date", "2025-1-1"}},
       "the date is not a date written YYYY-MM-DD (\"2025-1-1\")"},
      {"transactions",
       {{"created_at", "yesterday"}},
       "the created at is not a time written YYYY-MM-DD HH:MM:SS (\"yesterday\")"},
  };
  for (const Case& c : cases) {
    // The label is cut to 80 characters because one case carries a value of more than a million.
    EXPECT_EQ(refusal(with_row(c.table, c.changes)),
              "Invalid backup file: " + c.table + " row 1: " + c.refusal + ".")
        << c.table << " " << c.changes.dump().substr(0, 80);
    EXPECT_EQ(snapshot(), before) << c.table;
  }
  // An asset's recurring item has no foreign key; it is looked for all the same.
  EXPECT_EQ(refusal(with_row("assets", {{"recurring_id", 4}})),
            "Invalid backup file: assets id 1 refers to a missing row of recurring_transactions");
  EXPECT_EQ(snapshot(), before);
}

// A file of many empty rows is refused at its first, and the store keeps its cards.
TEST_F(RestoreTest, EmptyRowsNeverEmptyTheStore) {
  fill();
  const std::string before = snapshot();
  // With no keys in the first row the file names no columns at all, so the refusal must come from
  // what the table needs. Neither message below lists the id among the missing values.
  const Json empty_rows(Json::array({Json::object(), Json::object(), Json::object()}));
  EXPECT_EQ(refusal(document({{"transactions", empty_rows}})),
            "Invalid backup file: transactions row 1: the date, description, amount and type are "
            "missing.");
  EXPECT_EQ(refusal(document({{"accounts", empty_rows}})),
            "Invalid backup file: accounts row 1: the name is missing.");
  EXPECT_EQ(snapshot(), before);
}

// A restore never sets an id counter back, so a new record never takes the id of one a page may
// still show; a counter at the largest id a page can name falls back to the restored rows, so a
// row once restored with that id no longer decides the ids of the rows after it.
TEST_F(RestoreTest, IdCountersNeverGoBackButFromTheLargestId) {
  // Inserts a row without an id and returns the one the database chose. Each call uses up an id,
  // so the calls below build on each other.
  const auto next_id = [&] {
    return execute(db,
                   "INSERT INTO transactions (date, description, amount, type) VALUES"
                   " ('2025-04-01', 'Next', -1, 'expense')")
        .last_insert_id;
  };
  restore_backup_text(db, document({{"accounts", Json::array({main_card})},
                                    {"transactions", Json::array({with(spend, {{"id", 5000}})})}}));
  EXPECT_EQ(next_id(), 5001);
  // The counter stands at 5001 after the insert above. This restore deletes that row and brings
  // back only id 3, yet the next id must be 5002, not 4.
  restore_backup_text(db, document({{"accounts", Json::array({main_card})},
                                    {"transactions", Json::array({with(spend, {{"id", 3}})})}}));
  EXPECT_EQ(next_id(), 5002);
  restore_backup_text(
      db, document({{"accounts", Json::array({main_card})},
                    {"transactions", Json::array({with(spend, {{"id", kLargestId}})})}}));
  // The restore before this one left the counter at kLargestId, the one case where it may fall. It
  // settles on the restored rows, whose highest id is 3, so the next is 4.
  restore_backup_text(db, document({{"accounts", Json::array({main_card})},
                                    {"transactions", Json::array({with(spend, {{"id", 3}})})}}));
  EXPECT_EQ(next_id(), 4);
}

// Runs the action under SQLite's statement trace and returns, for each INSERT into transactions in
// order, how many rows it carried.
std::vector<int> inserts_of(Connection& db, const std::function<void()>& run) {
  std::vector<int> rows;
  // SQLite takes a plain function pointer, so the lambda captures nothing and reaches the result
  // through the context pointer.
  auto trace = [](unsigned, void* context, void*, void* sql) -> int {
    const std::string text = static_cast<const char*>(sql);
    // The trace reports other statements too, such as the deletes and the inserts into other
    // tables; only this prefix is counted.
    if (text.rfind("INSERT INTO transactions", 0) == 0) {
      int groups = 0;
      // Each row's value list opens with a bracket and a placeholder, while the column list opens
      // with a name, so counting "(?" counts rows: "VALUES (?,?),(?,?)" gives 2.
      for (std::size_t at = text.find("(?"); at != std::string::npos; at = text.find("(?", at + 1))
        ++groups;
      static_cast<std::vector<int>*>(context)->push_back(groups);
    }
    return 0;
  };
  sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, trace, &rows);
  run();
  // The callback writes to the local vector, so the trace is taken off before the function
  // returns.
  sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
  return rows;
}

TEST_F(RestoreTest, RowsGoInStatementsOfAtMostFiveHundred) {
  Json rows = Json::array();
  // Each row needs its own id, as two equal ids would have the file refused.
  for (int id = 1; id <= 1234; ++id) rows.push_back(with(spend, {{"id", id}}));
  const std::string text =
      document({{"accounts", Json::array({main_card})}, {"transactions", rows}});
  // 1234 rows make two full statements of 500 and one of the remaining 234. The brackets around
  // the vector keep the macro from splitting it at its commas.
  EXPECT_EQ(inserts_of(db, [&] { restore_backup_text(db, text); }),
            (std::vector<int>{500, 500, 234}));
  EXPECT_EQ(count("transactions"), 1234);
}

// Columns come from the first row's keys that look like names; everything else is passed over,
// so a key can never reach the statement's text.
TEST_F(RestoreTest, OddKeysAndKeysOfLaterRowsAreIgnored) {
  const Json first = {
      {"id", 1}, {"name", "Main"}, {"amount; DROP TABLE accounts", 1}, {"hidden", true}};
  // The color and notes keys are absent from the first row, so they are passed over. That is also
  // why the nested object in notes is not refused, as it would be in a column in use.
  const Json second = {{"id", 2},
                       {"name", "Second"},
                       {"color", "#000000"},
                       {"notes", {{"nested", 1}}},
                       {"hidden", false}};
  restore_backup_text(db, document({{"accounts", Json::array({first, second})}}));
  // Both cards show the column's default color, not the #000000 of the second row, and the true
  // and false of hidden are stored as 1 and 0.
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
  // The file does not name transactions or assets, gives budgets an empty list and settings an
  // object instead of a list; each ends up empty without a refusal. The documents row in the file
  // is not inserted, and the old ones go with their transactions.
  for (const std::string table : {"transactions", "budgets", "settings", "assets", "documents"})
    EXPECT_EQ(count(table), 0) << table;
  // Shows that the file was restored and not passed over as a whole.
  EXPECT_EQ(count("accounts"), 1);
}

// As JSON.parse reads a file: of two equal keys the later one counts.
TEST_F(RestoreTest, TheLaterOfTwoEqualKeysCounts) {
  // Keys repeat at three levels: the tables, the accounts within them and the name within a row.
  // The earlier value is dropped whole, not merged, so ids 7 and 8 do not appear beside 9.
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
  // The three bytes are the UTF-8 byte-order mark, which is not part of JSON text and has to be
  // dropped before the parse.
  write_text(file, "\xEF\xBB\xBF" + document({{"accounts", Json::array({main_card})}}));
  restore_backup(db, file);
  EXPECT_EQ(count("accounts"), 1);
  // A file that cannot be opened is refused with its full path and the system's reason.
  EXPECT_EQ(testing::refusal_of([&] { restore_backup(db, dir.path() / "gone.quor"); }),
            "Couldn't read " + (dir.path() / "gone.quor").string() + ": No such file or directory");
}

}  // namespace
}  // namespace quor
