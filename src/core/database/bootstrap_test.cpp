/*
 * Runs the opening sequence on real SQLite files in temporary directories and compares what the
 * database then reports with expected names, definitions and rows. A test puts a file into some
 * starting state (empty, old tables, damaged or stale objects), calls the bootstrap, and reads the
 * result back through SQL rather than through the schema code. Many tests bootstrap twice: the
 * first call makes a current file, SQL then alters it, and the second call has to repair it or
 * leave it alone. The fixture's connection stays open throughout, and tests that loop over cases
 * or need a second opener make connections of their own.
 */
#include "core/database/bootstrap.h"

#include "core/database/derived_tables_expect.h"
#include "core/database/schema.h"
#include "core/sqlite/json_values.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <thread>

namespace quor {
namespace {

// Keeps the order of the rows, so a comparison with an expected list checks order as well as
// content.
std::vector<std::string> strings(const Json& rows, const char* key) {
  std::vector<std::string> out;
  for (const Json& row : rows) out.push_back(row[key]);
  return out;
}

// GoogleTest builds a new fixture object for each test, so each test starts from its own directory
// and its own empty database.
class Bootstrap : public ::testing::Test {
 protected:
  // The order of these three members matters: the path is built from the directory and the
  // connection from the path. They are destroyed in reverse, so the connection is closed before
  // the directory object goes.
  testing::TempDir dir;
  std::filesystem::path file = dir.path() / "ploverbook.db";
  Connection db{file};

  Json rows(const std::string& sql) { return select_records(db, sql); }
  std::vector<std::string> columns(const std::string& table) {
    return strings(rows("PRAGMA table_info(" + table + ")"), "name");
  }
  // Everything the opening may touch: the schema and the seeded tables.
  Json snapshot() {
    // Ordering by rowid gives the order of creation. A table or index that was needlessly dropped
    // and made again would normally move to the end and make two snapshots differ, even with the
    // same definition text.
    return {rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"),
            rows("SELECT * FROM settings"), rows("SELECT * FROM app_meta"),
            rows("SELECT * FROM accounts")};
  }
};

// The lists here are exact and ordered. Adding, dropping or moving a table, an index or an
// accounts column in the schema needs the same change in this test.
TEST_F(Bootstrap, NewFileGetsTheWholeSchemaAndSeeds) {
  bootstrap_schema(db);
  // sqlite_sequence is left out because SQLite makes it by itself for AUTOINCREMENT. Of the 25
  // names left, 20 are ordinary tables in the order they are created and two are the derived
  // tables. The last three, named after transaction_search with a suffix, are the shadow tables of
  // its full-text index.
  EXPECT_EQ(strings(rows("SELECT name FROM sqlite_master WHERE type = 'table'"
                         " AND name <> 'sqlite_sequence' ORDER BY rowid"),
                    "name"),
            (std::vector<std::string>{"accounts",
                                      "transactions",
                                      "budgets",
                                      "recurring_transactions",
                                      "tax_simulations",
                                      "medical_aid_config",
                                      "dismissed_alerts",
                                      "savings_goals",
                                      "journal_entries",
                                      "assets",
                                      "asset_value_history",
                                      "asset_repairs",
                                      "insurance_policies",
                                      "debit_orders",
                                      "windfall_presets",
                                      "tfsa_contributions",
                                      "settings",
                                      "app_meta",
                                      "allocation_presets",
                                      "documents",
                                      "transaction_totals",
                                      "transaction_search",
                                      "transaction_search_data",
                                      "transaction_search_idx",
                                      "transaction_search_config"}));
  // The name pattern leaves out the sqlite_autoindex entries that SQLite makes for primary keys
  // and UNIQUE constraints. What remains is the 14 named indexes in creation order.
  EXPECT_EQ(strings(rows("SELECT name FROM sqlite_master WHERE type = 'index'"
                         " AND name LIKE 'idx_%' ORDER BY rowid"),
                    "name"),
            (std::vector<std::string>{
                "idx_tx_date", "idx_tx_type", "idx_tx_account_date", "idx_tx_category",
                "idx_budget_category", "idx_recurring_next", "idx_debit_account", "idx_tfsa_date",
                "idx_goal_date", "idx_tx_pair", "idx_tx_store", "idx_tx_pair_date",
                "idx_documents_transaction", "idx_tx_foreign"}));
  // The order holds for new files only. An upgraded file has the same 24 columns, but purpose, the
  // limits and others come after created_at there, so SQL that relies on column positions would
  // work on one kind of file and not on the other.
  EXPECT_EQ(columns("accounts"), (std::vector<std::string>{"id",
                                                           "name",
                                                           "type",
                                                           "color",
                                                           "starting_balance",
                                                           "interest_rate",
                                                           "interest_type",
                                                           "compound_frequency",
                                                           "credit_monthly_payment",
                                                           "purpose",
                                                           "overdraft_limit",
                                                           "credit_limit",
                                                           "min_payment_amount",
                                                           "min_payment_due_date",
                                                           "spending_limit",
                                                           "created_at",
                                                           "card_expiry_date",
                                                           "hidden",
                                                           "loyalty_program",
                                                           "loyalty_points",
                                                           "points_expiry",
                                                           "points_conversion_rate",
                                                           "segment",
                                                           "version"}));
  // Compares just the last columns of a table. The table must have at least as many columns as the
  // tail, since the copied range starts that far back from the end. The names are kept in a local
  // so that both iterators belong to the same vector.
  auto ends_with = [&](const std::string& table, std::vector<std::string> tail) {
    std::vector<std::string> all = columns(table);
    return std::vector<std::string>(all.end() - tail.size(), all.end()) == tail;
  };
  EXPECT_TRUE(ends_with("journal_entries", {"reminder_at", "reminder_enabled", "version"}));
  EXPECT_TRUE(ends_with("savings_goals", {"goal_type", "priority", "version"}));
  EXPECT_TRUE(ends_with("budgets", {"sort_order", "pinned", "created_at", "version"}));

  // Comparing the whole table shows that the seed wrote exactly one row and nothing beside it.
  EXPECT_EQ(rows("SELECT * FROM settings"), Json::parse(R"([{"key":"currency","value":"ZAR"}])"));
  EXPECT_EQ(rows("SELECT * FROM app_meta"), Json::parse(R"([{"key":"seeded","value":"1"}])"));
  // The seed insert gives only name, type, color and starting_balance, so the other values checked
  // here come from the column defaults. created_at is not selected because it depends on when the
  // test runs.
  EXPECT_EQ(rows("SELECT name, type, color, starting_balance, segment, points_conversion_rate,"
                 " hidden, loyalty_points, interest_type, compound_frequency FROM accounts"),
            Json::parse(R"([{"name":"Main Account","type":"checking","color":"#3ddcff",
              "starting_balance":0.0,"segment":"personal","points_conversion_rate":100.0,
              "hidden":0,"loyalty_points":0.0,"interest_type":"compound",
              "compound_frequency":"monthly"}])"));
}

TEST_F(Bootstrap, AnotherOpeningChangesNothing) {
  bootstrap_schema(db);
  Json first = snapshot();
  bootstrap_schema(db);
  EXPECT_EQ(snapshot(), first);
  // The third opening goes through a connection of its own, so it can rely only on what is stored
  // in the file. The snapshot is still read through the first connection, which therefore sees
  // what the other one committed.
  Connection reopened(file);
  bootstrap_schema(reopened);
  EXPECT_EQ(snapshot(), first);
}

// A recurring item deleted before its assets were let go left them naming it; the opening lets
// them go, so a backup of the file restores.
TEST_F(Bootstrap, AnAssetNamingAGoneRecurringItemIsLetGo) {
  bootstrap_schema(db);
  execute(db,
          "INSERT INTO recurring_transactions (id, description, amount, type, next_due_date)"
          " VALUES (4, 'Car loan', 900, 'expense', '2026-05-01')");
  // Car names item 4, which exists, and Bike names item 5, which does not. Only Bike may lose its
  // link; an update that cleared every recurring_id would fail on Car.
  execute(db,
          "INSERT INTO assets (name, purchase_date, recurring_id) VALUES ('Car', '', 4),"
          " ('Bike', '', 5)");
  bootstrap_schema(db);
  EXPECT_EQ(rows("SELECT name, recurring_id FROM assets ORDER BY id"),
            Json::parse(R"([{"name": "Car", "recurring_id": 4},
                            {"name": "Bike", "recurring_id": null}])"));
}

TEST_F(Bootstrap, IndexesOfAnOlderDefinitionAreMadeAgainAndRetiredOnesDropped) {
  bootstrap_schema(db);
  // Sets up both kinds of stale index: idx_tx_category under its current name but with one column
  // instead of two, and two indexes whose names are retired. The retired idx_tx_category_date
  // covers the same columns as the current idx_tx_category, so it is the name that decides, not
  // the definition.
  execute(db,
          "DROP INDEX idx_tx_category; CREATE INDEX idx_tx_category ON transactions(category);"
          "CREATE INDEX idx_tx_account_amount ON transactions(account_id, amount);"
          "CREATE INDEX idx_tx_category_date ON transactions(category, date)");
  bootstrap_schema(db);
  // Expecting a single row checks two things at once: both retired names are gone, and the
  // remaining index has the two-column text. CREATE INDEX IF NOT EXISTS alone would have kept the
  // old one, which is why the stored text is compared first.
  EXPECT_EQ(
      strings(rows("SELECT sql FROM sqlite_master WHERE name = 'idx_tx_account_amount'"
                   " OR name = 'idx_tx_category_date' OR name = 'idx_tx_category'"),
              "sql"),
      std::vector<std::string>{"CREATE INDEX idx_tx_category ON transactions(category, date)"});
}

TEST_F(Bootstrap, DerivedTablesAreFilledAgainWhenTheyOrATriggerWereMissing) {
  // The second row has no account and no store, and neither row has a category, so NULL keys go
  // through both the fill and the triggers.
  const char* const add =
      "INSERT INTO transactions (date, description, amount, type, account_id, store) VALUES"
      " ('2025-01-05', 'Counted', -10, 'expense', 1, 'Spar'),"
      " ('2025-02-05', 'Uncounted', 25, 'income', NULL, NULL);";
  struct Case {
    const char* situation;
    std::string before;  // run on a bootstrapped file holding two rows, before the next opening
  };
  // The cases reach the refill in different ways. In the first, the tables are intact but miss two
  // of the four rows. In the second, the derived tables still hold rows of the dropped table, so
  // they must be emptied before filling. Dropping the totals leaves their triggers in place,
  // because those belong to transactions. In the last case the old totals are correct, so only the
  // comparison of definitions can notice them.
  const Case cases[] = {
      {"both insert triggers dropped, then rows written without them",
       std::string(
           "DROP TRIGGER transaction_totals_insert; DROP TRIGGER transaction_search_insert;") +
           add},
      {"transactions replaced: its triggers went with it",
       std::string("DROP TABLE transactions; CREATE TABLE transactions (id INTEGER PRIMARY KEY,"
                   " date TEXT NOT NULL, description TEXT NOT NULL, amount REAL NOT NULL,"
                   " type TEXT NOT NULL, category TEXT, account_id INTEGER, store TEXT);") +
           add},
      {"the totals dropped", "DROP TABLE transaction_totals"},
      {"the totals of an older definition, empty",
       "DROP TABLE transaction_totals; CREATE TABLE transaction_totals (account_key NOT NULL,"
       " type NOT NULL, category_key NOT NULL, store_key NOT NULL, month NOT NULL, row_count"
       " INTEGER NOT NULL, amount_sum REAL NOT NULL, PRIMARY KEY (account_key, type,"
       " category_key, store_key, month)) WITHOUT ROWID"},
      {"the totals of an older definition with their older triggers, in step",
       "DROP TRIGGER transaction_totals_insert; DROP TRIGGER transaction_totals_delete;"
       " DROP TRIGGER transaction_totals_update; DROP TABLE transaction_totals;"
       " CREATE TABLE transaction_totals (account_key INTEGER NOT NULL, type NOT NULL,"
       " category_key NOT NULL, store_key NOT NULL, month NOT NULL, row_count INTEGER NOT NULL,"
       " amount_sum REAL NOT NULL, PRIMARY KEY (account_key, type, category_key, store_key,"
       " month)) WITHOUT ROWID;"
       " INSERT INTO transaction_totals SELECT IFNULL(account_id, 0), type, IFNULL(category, 0),"
       " IFNULL(store, 0), substr(date, 1, 7), COUNT(*), TOTAL(amount) FROM transactions"
       " GROUP BY 1, 2, 3, 4, 5;"
       " CREATE TRIGGER transaction_totals_insert AFTER INSERT ON transactions BEGIN"
       " INSERT INTO transaction_totals VALUES (IFNULL(NEW.account_id, 0), NEW.type,"
       " IFNULL(NEW.category, 0), IFNULL(NEW.store, 0), substr(NEW.date, 1, 7), 1, NEW.amount)"
       " ON CONFLICT DO UPDATE SET row_count = row_count + 1; END;"
       " CREATE TRIGGER transaction_totals_delete AFTER DELETE ON transactions BEGIN"
       " DELETE FROM transaction_totals; END;"
       " CREATE TRIGGER transaction_totals_update AFTER UPDATE ON transactions BEGIN"
       " DELETE FROM transaction_totals; END;"},
  };
  for (const Case& c : cases) {
    // Adds the situation to every failure message inside the loop, including failures reported
    // from within expect_derived_in_step.
    SCOPED_TRACE(c.situation);
    // Each case damages its own file, so nothing it drops or inserts carries over into the next
    // one.
    testing::TempDir fresh;
    Connection other(fresh.path() / "db");
    bootstrap_schema(other);
    execute(other, add);
    execute(other, c.before);
    bootstrap_schema(other);
    testing::expect_derived_in_step(other);
    // The check before this line proves the fill; this update proves the triggers. It changes
    // every row's amount and text, so a missing update trigger would leave old values behind, and
    // the older trigger of the last case would leave the totals empty.
    execute(other, "UPDATE transactions SET amount = amount * 2, description = 'Found'");
    testing::expect_derived_in_step(other);
  }
}

TEST_F(Bootstrap, OldAccountsGainTheMissingColumnsInOrderWithDefaults) {
  // The old table has six columns and one card. The other 18 columns have to be added without
  // touching that row.
  execute(db,
          "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
          " type TEXT NOT NULL DEFAULT 'checking', color TEXT NOT NULL DEFAULT '#3ddcff',"
          " starting_balance REAL NOT NULL DEFAULT 0, created_at TEXT DEFAULT CURRENT_TIMESTAMP);"
          "INSERT INTO accounts (name, starting_balance) VALUES ('Old card', 250)");
  bootstrap_schema(db);
  // ALTER TABLE ADD COLUMN always appends, so created_at keeps its sixth place and the added
  // columns follow in the order in which the schema lists them.
  EXPECT_EQ(columns("accounts"), (std::vector<std::string>{"id",
                                                           "name",
                                                           "type",
                                                           "color",
                                                           "starting_balance",
                                                           "created_at",
                                                           "interest_rate",
                                                           "interest_type",
                                                           "compound_frequency",
                                                           "credit_monthly_payment",
                                                           "card_expiry_date",
                                                           "hidden",
                                                           "purpose",
                                                           "loyalty_program",
                                                           "loyalty_points",
                                                           "points_expiry",
                                                           "points_conversion_rate",
                                                           "overdraft_limit",
                                                           "credit_limit",
                                                           "min_payment_amount",
                                                           "min_payment_due_date",
                                                           "spending_limit",
                                                           "segment",
                                                           "version"}));
  Json card = rows("SELECT * FROM accounts")[0];
  EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM accounts")[0]["n"], 1);  // no seed beside it
  EXPECT_EQ(card["name"], "Old card");
  EXPECT_EQ(card["starting_balance"], 250.0);
  // A row that existed before the column was added reads the default from the column's
  // declaration. Columns added without a default, such as interest_rate and spending_limit below,
  // read as NULL.
  EXPECT_EQ(card["interest_type"], "compound");
  EXPECT_EQ(card["compound_frequency"], "monthly");
  EXPECT_EQ(card["hidden"], 0);
  EXPECT_EQ(card["loyalty_points"], 0);
  EXPECT_EQ(card["points_conversion_rate"], 100);
  EXPECT_EQ(card["segment"], "personal");
  EXPECT_EQ(card["version"], 1);
  EXPECT_EQ(card["interest_rate"], nullptr);
  EXPECT_EQ(card["spending_limit"], nullptr);
}

// Gives each test a file that holds only an old accounts table, which the budgets tables made in
// the tests can refer to. SetUp runs after the fixture's members are built, so the connection is
// already open.
class OldBudgets : public Bootstrap {
 protected:
  void SetUp() override {
    execute(db,
            "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
            " type TEXT NOT NULL DEFAULT 'checking', color TEXT NOT NULL DEFAULT '#3ddcff',"
            " starting_balance REAL NOT NULL DEFAULT 0,"
            " created_at TEXT DEFAULT CURRENT_TIMESTAMP)");
  }
  // Returns the definition text that SQLite stores, which is also where the rebuild looks for
  // UNIQUE. The table must exist, because the first row is read without a check.
  std::string budgets_sql() {
    return rows("SELECT sql FROM sqlite_master WHERE name = 'budgets'")[0]["sql"];
  }
};

TEST_F(OldBudgets, UniqueTableIsRebuiltKeepingIdsInIdOrder) {
  // The ids go in as 9, 3, 7 and all three rows have sort_order 7, so neither insertion order nor
  // the old value can give the expected result. The new value is the number of ids up to the row's
  // own, less one: 3 gives 0, 7 gives 1 and 9 gives 2.
  execute(db,
          "CREATE TABLE budgets (id INTEGER PRIMARY KEY AUTOINCREMENT, category TEXT NOT NULL"
          " UNIQUE, monthly_limit REAL NOT NULL, account_id INTEGER, sort_order INTEGER NOT NULL"
          " DEFAULT 0, pinned INTEGER NOT NULL DEFAULT 0, created_at TEXT DEFAULT"
          " CURRENT_TIMESTAMP, FOREIGN KEY (account_id) REFERENCES accounts(id));"
          "INSERT INTO accounts (id, name) VALUES (1, 'Card');"
          "INSERT INTO budgets (id, category, monthly_limit, account_id, sort_order, pinned,"
          " created_at) VALUES (9, 'Fuel', 900, NULL, 7, 0, '2024-01-03 10:00:00'),"
          " (3, 'Food', 300, 1, 7, 1, '2024-01-01 10:00:00'),"
          " (7, 'Rent', 700, NULL, 7, 0, '2024-01-02 10:00:00');"
          "CREATE INDEX idx_budget_category ON budgets(category)");
  bootstrap_schema(db);
  EXPECT_EQ(budgets_sql().find("UNIQUE"), std::string::npos);
  EXPECT_EQ(rows("SELECT id, category, monthly_limit, account_id, sort_order, pinned, created_at"
                 " FROM budgets ORDER BY id"),
            Json::parse(R"([
              {"id":3,"category":"Food","monthly_limit":300.0,"account_id":1,"sort_order":0,
               "pinned":1,"created_at":"2024-01-01 10:00:00"},
              {"id":7,"category":"Rent","monthly_limit":700.0,"account_id":null,"sort_order":1,
               "pinned":0,"created_at":"2024-01-02 10:00:00"},
              {"id":9,"category":"Fuel","monthly_limit":900.0,"account_id":null,"sort_order":2,
               "pinned":0,"created_at":"2024-01-03 10:00:00"}])"));
  // Two budgets of one category are allowed now, and ids go on after the kept ones.
  execute(db, "INSERT INTO budgets (category, monthly_limit) VALUES ('Food', 1)");
  // The copy writes the kept ids explicitly, the highest being 9, so the next automatic id is 10.
  // SqlValue is a variant and compares equal only when both sides hold the same type, hence the
  // explicit std::int64_t.
  EXPECT_EQ(select_value(db, "SELECT MAX(id) FROM budgets"), SqlValue(std::int64_t{10}));
  // Renaming the table takes its index along to budgets_old, and dropping that table drops the
  // index too. It has to be made again on the new table, which works because the indexes are
  // handled after all the tables.
  EXPECT_EQ(rows("SELECT tbl_name FROM sqlite_master WHERE name = 'idx_budget_category'"),
            Json::parse(R"([{"tbl_name":"budgets"}])"));
  EXPECT_TRUE(rows("SELECT name FROM sqlite_master WHERE name = 'budgets_old'").empty());
}

TEST_F(OldBudgets, UniqueTableWithoutTheLaterColumnsIsRebuiltToo) {
  // Without account_id, sort_order and pinned, the copied list shrinks to id, category,
  // monthly_limit and created_at. Naming a missing column in the SELECT would make the copy fail.
  // Ids 4 and 2 again go in out of order, to be numbered 1 and 0.
  execute(db,
          "CREATE TABLE budgets (id INTEGER PRIMARY KEY AUTOINCREMENT, category TEXT NOT NULL"
          " UNIQUE, monthly_limit REAL NOT NULL, created_at TEXT DEFAULT CURRENT_TIMESTAMP);"
          "INSERT INTO budgets (id, category, monthly_limit) VALUES (4, 'Food', 300), (2, 'Rent',"
          " 700)");
  bootstrap_schema(db);
  EXPECT_EQ(budgets_sql().find("UNIQUE"), std::string::npos);
  EXPECT_EQ(rows("SELECT id, category, account_id, sort_order, pinned FROM budgets ORDER BY id"),
            Json::parse(R"([
              {"id":2,"category":"Rent","account_id":null,"sort_order":0,"pinned":0},
              {"id":4,"category":"Food","account_id":null,"sort_order":1,"pinned":0}])"));
}

TEST_F(OldBudgets, AFailureMidRebuildLeavesTheFileAsItWas) {
  // The new table refuses a NULL category, so the copy fails half-way through the rebuild.
  execute(db,
          "CREATE TABLE budgets (id INTEGER PRIMARY KEY AUTOINCREMENT, category TEXT UNIQUE,"
          " monthly_limit REAL NOT NULL, account_id INTEGER, sort_order INTEGER NOT NULL DEFAULT"
          " 0, pinned INTEGER NOT NULL DEFAULT 0, created_at TEXT);"
          "INSERT INTO budgets (id, category, monthly_limit) VALUES (3, 'Food', 300),"
          " (5, NULL, 500)");
  // Definition and rows are recorded before the opening, because the rebuild has already renamed
  // the old table and created the new one when the copy fails.
  std::string before_sql = budgets_sql();
  Json before_rows = rows("SELECT * FROM budgets ORDER BY id");
  try {
    bootstrap_schema(db);
    // FAIL records the failure and returns from the test. By default it throws nothing, so the
    // catch below cannot swallow it.
    FAIL() << "the rebuild should have failed";
  } catch (const std::exception& e) {
    // The whole message is compared, so a change to the wording of database errors shows up here.
    // 1299 is SQLite's extended code for a NOT NULL violation: the base constraint code 19 plus 5
    // times 256.
    EXPECT_STREQ(e.what(),
                 "error returned from database: (code: 1299) NOT NULL constraint failed:"
                 " budgets.category");
  }
  // The rollback must also end the transaction; otherwise the connection would still hold the
  // write lock and the next BEGIN would fail.
  EXPECT_FALSE(db.in_transaction());
  EXPECT_EQ(budgets_sql(), before_sql);
  EXPECT_EQ(rows("SELECT * FROM budgets ORDER BY id"), before_rows);
  // transactions comes before budgets in the schema, so it had been created when the copy failed.
  // Its absence shows that table creation is rolled back as well, and the missing budgets_old
  // shows the same for the rename.
  EXPECT_EQ(
      strings(rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), "name"),
      (std::vector<std::string>{"accounts", "budgets", "sqlite_sequence"}));
}

TEST_F(Bootstrap, SeededMarkerRules) {
  struct Case {
    const char* situation;
    const char* before;  // run on a bootstrapped file, before the next opening
    std::int64_t cards_after;
    bool marker_after;
  };
  // These follow the branches of the card seed. With no cards but a marker it returns at once, so
  // 0 cards remain. With a card but no marker it adds only the marker. With neither it inserts
  // both, giving 1 card. With both, the ignored insert changes nothing.
  const Case cases[] = {
      {"every card deleted", "DELETE FROM accounts", 0, true},
      {"cards but no marker (older file)", "DELETE FROM app_meta", 1, true},
      {"no cards and no marker: a new start", "DELETE FROM accounts; DELETE FROM app_meta", 1,
       true},
      {"cards and marker", "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    testing::TempDir fresh;
    Connection other(fresh.path() / "db");
    bootstrap_schema(other);
    execute(other, c.before);
    bootstrap_schema(other);
    // Both counts are read after the second opening, so they show what that opening decided and
    // not what the first one seeded.
    EXPECT_EQ(select_value(other, "SELECT COUNT(*) FROM accounts"), SqlValue(c.cards_after));
    EXPECT_EQ(select_value(other, "SELECT COUNT(*) FROM app_meta WHERE key = 'seeded'"),
              SqlValue(std::int64_t{c.marker_after ? 1 : 0}));
  }
}

TEST_F(Bootstrap, CurrencyIsSeededOnlyWhenAbsent) {
  bootstrap_schema(db);
  // The seed looks only for the presence of the key, so a currency chosen by the user survives
  // every later opening.
  execute(db, "UPDATE settings SET value = 'USD' WHERE key = 'currency'");
  bootstrap_schema(db);
  EXPECT_EQ(select_value(db, "SELECT value FROM settings WHERE key = 'currency'"),
            SqlValue(std::string("USD")));
  // Unlike the first card, the currency has no marker that remembers an earlier seed. Deleting its
  // row brings the default back at the next opening.
  execute(db, "DELETE FROM settings");
  bootstrap_schema(db);
  EXPECT_EQ(select_value(db, "SELECT value FROM settings WHERE key = 'currency'"),
            SqlValue(std::string("ZAR")));
}

TEST_F(Bootstrap, TwoProcessesOpeningANewFileSeedOnce) {
  // Each call opens its own connection inside the thread that uses it, so the two compete for the
  // file lock as separate processes would.
  auto open_and_bootstrap = [&] {
    Connection own(file);
    bootstrap_schema(own);
  };
  std::thread other(open_and_bootstrap);
  open_and_bootstrap();
  // The thread must finish before the rows are read, since it may be the one still waiting for the
  // lock. It also uses the lambda's references to the fixture, which have to stay valid until
  // then.
  other.join();
  // Had both openers found the file empty, there would be two cards. BEGIN IMMEDIATE takes the
  // write lock before the first count, so the later opener counts one card and only confirms the
  // marker.
  EXPECT_EQ(rows("SELECT name FROM accounts"), Json::parse(R"([{"name":"Main Account"}])"));
}

}  // namespace
}  // namespace quor
