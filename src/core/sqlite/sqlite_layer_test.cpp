/*
 * Tests the SQLite layer against a real database file, from connection settings and value binding
 * to error texts, transactions and bound rows. The fixture gives each test its own directory and
 * connection, so the tables named t never meet. Tests of the JSON forms go through select() and
 * failure(); the typed calls are used for setup, transactions and typed binding, with results
 * often read back as JSON because that shows value and type together.
 */
#include "core/sqlite/bound_rows.h"
#include "core/sqlite/connection.h"
#include "core/sqlite/database_error.h"
#include "core/sqlite/json_values.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quor {
namespace {

class SqliteLayer : public ::testing::Test {
 protected:
  // Declared before db, so it is built first and destroyed last, after the connection to the file
  // in it.
  testing::TempDir dir;
  Connection db{dir.path() / "test.db"};

  Json select(const std::string& sql, const Json& values = Json::array()) {
    return select_json(db, sql, values);
  }
  // Gives the exception's text, or "no failure" when the SQL ran, so a comparison with an expected
  // error also fails if nothing was thrown.
  std::string failure(const std::string& sql, const Json& values = Json::array()) {
    try {
      execute_json(db, sql, values);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no failure";
  }
};

TEST_F(SqliteLayer, ConnectionSettings) {
  // SQLite keeps this setting per connection, so it has to be read through db itself.
  EXPECT_EQ(select("PRAGMA foreign_keys")[0]["foreign_keys"], 1);
  EXPECT_EQ(select("PRAGMA busy_timeout")[0]["timeout"], 5000);
  EXPECT_EQ(select("PRAGMA journal_mode")[0]["journal_mode"], "delete");
  EXPECT_EQ(select("PRAGMA synchronous")[0]["synchronous"], 2);  // FULL
}

// What a JSON value becomes once stored, by the column's affinity, and what comes back.
TEST_F(SqliteLayer, BindsJsonByTheTable) {
  struct Case {
    const char* column;
    Json value;
    const char* stored_as;
    Json read_back;
  };
  // Numbers are bound as REAL, so 1 arrives as 1.0: TEXT affinity turns it into "1.0", INTEGER and
  // NUMERIC affinity into the integer 1 because nothing is lost, while 1.5 has to stay real. A
  // column without a declared type converts nothing and keeps 3.0. The string "12" looks like a
  // number and becomes an integer in int_col; "true" does not and stays text.
  const Case cases[] = {
      {"text_col", 1, "text", "1.0"},
      {"int_col", 1, "integer", 1},
      {"int_col", 3.0, "integer", 3},
      {"num_col", 3, "integer", 3},
      {"int_col", 1.5, "real", 1.5},
      {"any_col", 3, "real", 3.0},
      {"int_col", "12", "integer", 12},
      {"text_col", true, "text", "true"},
      {"text_col", false, "text", "false"},
      {"int_col", true, "text", "true"},
      {"text_col", Json::array({1, 2}), "text", "[1,2]"},
      {"text_col", Json{{"a", 1}}, "text", R"({"a":1})"},
      {"text_col", nullptr, "null", nullptr},
      {"text_col", "é", "text", "é"},
  };
  execute_json(db, "CREATE TABLE t (text_col TEXT, int_col INTEGER, num_col NUMERIC, any_col)",
               Json::array());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " <- " + c.value.dump());
    std::string column = c.column;
    execute_json(db, "DELETE FROM t", Json::array());
    // Wrapped in an array of one, so that [1,2] is one value for the placeholder and not two.
    execute_json(db, "INSERT INTO t (" + column + ") VALUES (?)", Json::array({c.value}));
    Json row = select("SELECT typeof(" + column + ") AS kind, " + column + " AS v FROM t")[0];
    EXPECT_EQ(row["kind"], c.stored_as);
    EXPECT_EQ(row["v"], c.read_back);
    // JSON numbers compare equal across integer and floating point, so 3 == 3.0 would hide a wrong
    // type.
    EXPECT_EQ(row["v"].type(), c.read_back.type());
  }
}

TEST_F(SqliteLayer, TypesResultsByStorageClass) {
  EXPECT_EQ(select("SELECT 1.5 AS a, 2 AS b, 'x' AS c, NULL AS d").dump(),
            R"([{"a":1.5,"b":2,"c":"x","d":null}])");
  // The bytes 00, ff and 10 must come back unsigned, and the leading zero must not end the value.
  EXPECT_EQ(select("SELECT x'00ff10' AS b")[0]["b"], Json::array({0, 255, 16}));
  // Text that is not UTF-8 cannot travel as a JSON string.
  EXPECT_EQ(select("SELECT CAST(x'41ff' AS TEXT) AS t")[0]["t"], nullptr);
  // This is 2^53 + 1, the first whole number a double cannot hold; read through one it would come
  // back as 9007199254740992.
  EXPECT_EQ(select("SELECT 9007199254740993 AS big")[0]["big"], 9007199254740993);
}

TEST_F(SqliteLayer, SameColumnNameKeepsTheLastValue) {
  Json row = select("SELECT 1 AS id, 'n' AS name, 2 AS id")[0];
  // Three columns, but only two distinct names, hence two keys.
  EXPECT_EQ(row.size(), 2u);
  EXPECT_EQ(row["id"], 2);
  EXPECT_EQ(row["name"], "n");
}

TEST_F(SqliteLayer, Placeholders) {
  struct Case {
    const char* sql;
    Json values;
    Json row;
  };
  // SQLite treats "$2" as a mere name and makes it parameter 1 when it comes first, so the value
  // has to be chosen by the number in the name: "y", not "x". "?1" written twice is a single
  // parameter and needs one value.
  const Case cases[] = {
      {"SELECT ? AS a, ? AS b", Json::array({"x", "y"}), {{"a", "x"}, {"b", "y"}}},
      {"SELECT ?2 AS a, ?1 AS b", Json::array({"x", "y"}), {{"a", "y"}, {"b", "x"}}},
      {"SELECT $2 AS a, $1 AS b", Json::array({"x", "y"}), {{"a", "y"}, {"b", "x"}}},
      {"SELECT ?1 AS a, ?1 AS b", Json::array({"x"}), {{"a", "x"}, {"b", "x"}}},
      {"SELECT ? AS a, ? AS b", Json::array({"x"}), {{"a", "x"}, {"b", nullptr}}},
      {"SELECT ? AS a", Json::array({"x", "surplus"}), {{"a", "x"}}},
      {"SELECT ? AS a", Json::array(), {{"a", nullptr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(select(c.sql, c.values), Json::array({c.row}));
  }
  // "$name" begins like the accepted "$1"; only what follows the sign tells them apart.
  for (const char* named : {":name", "@name", "$name"}) {
    EXPECT_EQ(failure(std::string("SELECT ") + named, Json::array({1})),
              std::string("unsupported SQL parameter format: ") + named);
  }
}

TEST_F(SqliteLayer, RunsEveryStatementOfTheText) {
  // The INSERTs can be prepared only once the CREATE has run, so the text cannot be prepared as a
  // whole beforehand. The second bare "?" takes "b" because the position runs on from one
  // statement to the next.
  execute_json(db, "CREATE TABLE t (v TEXT); INSERT INTO t VALUES (?); INSERT INTO t VALUES (?)",
               Json::array({"a", "b"}));
  EXPECT_EQ(select("SELECT v FROM t ORDER BY v"), Json::parse(R"([{"v":"a"},{"v":"b"}])"));
}

TEST_F(SqliteLayer, ExecuteCountsOnlyItsOwnChanges) {
  execute_json(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)", Json::array());
  // The new rows get the ids 1, 2 and 3, so the last id is 3 and the UPDATE below, with id > 1,
  // reaches two of them.
  ExecuteResult insert =
      execute_json(db, "INSERT INTO t (v) VALUES ('a'), ('b'), ('c')", Json::array());
  EXPECT_EQ(insert.rows_affected, 3);
  EXPECT_EQ(insert.last_insert_id, 3);
  EXPECT_EQ(execute_json(db, "UPDATE t SET v = 'z' WHERE id > 1", Json::array()).rows_affected, 2);
  // A SELECT after an UPDATE changed nothing itself.
  EXPECT_EQ(execute_json(db, "SELECT * FROM t", Json::array()).rows_affected, 0);
}

TEST_F(SqliteLayer, ErrorTextCarriesTheExtendedCode) {
  execute(db,
          "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
          "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
          " parent_id INTEGER REFERENCES parent(id));"
          "INSERT INTO t (name) VALUES ('taken')");
  struct Case {
    const char* sql;
    const char* text;
  };
  // An extended code holds the primary code in its low byte: 2067 is 8 * 256 + 19, 787 is 3 * 256
  // + 19 and 1299 is 5 * 256 + 19, where 19 is SQLITE_CONSTRAINT. The missing table already fails
  // when the statement is prepared, with the plain code 1.
  const Case cases[] = {
      {"INSERT INTO t (name) VALUES ('taken')",
       "error returned from database: (code: 2067) UNIQUE constraint failed: t.name"},
      {"INSERT INTO t (name, parent_id) VALUES ('x', 99)",
       "error returned from database: (code: 787) FOREIGN KEY constraint failed"},
      {"INSERT INTO t (name) VALUES (NULL)",
       "error returned from database: (code: 1299) NOT NULL constraint failed: t.name"},
      {"SELECT * FROM missing", "error returned from database: (code: 1) no such table: missing"},
  };
  for (const Case& c : cases) EXPECT_EQ(failure(c.sql), c.text);
  // The typed call must throw DatabaseError itself, with the code as a number and not just inside
  // the text.
  try {
    execute(db, "INSERT INTO t (name) VALUES ('taken')");
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.code(), 2067);
  }
}

TEST_F(SqliteLayer, TransactionThatThrowsLeavesNothing) {
  execute(db, "CREATE TABLE t (v TEXT)");
  EXPECT_THROW(with_transaction(db,
                                [&] {
                                  // This insert succeeds before the throw, so the count of 0 below
                                  // can only come from the rollback.
                                  execute(db, "INSERT INTO t VALUES ('half')");
                                  throw std::runtime_error("step two failed");
                                }),
               std::runtime_error);
  // A transaction left open would turn the next with_transaction() into a savepoint, whose release
  // commits nothing to the file.
  EXPECT_FALSE(db.in_transaction());
  EXPECT_EQ(select_value(db, "SELECT COUNT(*) FROM t"), SqlValue(std::int64_t{0}));

  int kept = with_transaction(db, [&] {
    execute(db, "INSERT INTO t VALUES ('whole')");
    // A nested unit that fails undoes only itself.
    EXPECT_THROW(with_transaction(db,
                                  [&] {
                                    execute(db, "INSERT INTO t VALUES ('inner')");
                                    // Fails after 'inner' is in, so the savepoint has something to
                                    // undo.
                                    execute(db, "INSERT INTO missing VALUES (1)");
                                  }),
                 DatabaseError);
    return 1;
  });
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(select("SELECT v FROM t"), Json::parse(R"([{"v":"whole"}])"));
}

TEST_F(SqliteLayer, TypedBinding) {
  execute(db, "CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB, n TEXT, f INTEGER)");
  // The int 7 and the bool true both become std::int64_t, the one alternative of SqlValue they
  // reach without narrowing; the empty optional becomes NULL.
  execute(db, "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)",
          {7, 2.5, "text", Blob{1, 2}, nullable(std::optional<std::string>()), true});
  EXPECT_EQ(select("SELECT * FROM t"),
            Json::parse(R"([{"i":7,"r":2.5,"s":"text","b":[1,2],"n":null,"f":1}])"));
}

// Rows i of kind: integer i, real i / 2, text "row i", NULL; blob [i]; further columns NULL.
class Numbered : public BoundRows {
 public:
  explicit Numbered(std::size_t count) : count_(count) {}
  std::size_t size() const override { return count_; }
  SqlValue cell(std::size_t row, int column) const override {
    const auto i = static_cast<std::int64_t>(row);
    switch (column) {
      case 0:
        return i;
      case 1:
        // Cast before dividing: as integers 1 / 2 would give 0, not 0.5.
        return static_cast<double>(i) / 2;
      case 2:
        return "row " + std::to_string(i);
      case 4:
        return Blob{static_cast<unsigned char>(i)};
      // Covers c3 and also c31, far past the columns with values.
      default:
        return nullptr;
    }
  }

 private:
  std::size_t count_;
};

TEST_F(SqliteLayer, BoundRowsReadAsATableInTheirOrder) {
  execute(db, "CREATE TABLE t (i INTEGER, r REAL, s TEXT, n, b BLOB, last)");
  // Declared before the statement and so destroyed after it, since bind_rows() hands over only the
  // address.
  const Numbered rows(3);
  PreparedStatement insert =
      db.prepare("INSERT INTO t SELECT c0, c1, c2, c3, c4, c31 FROM bound_rows(?)");
  insert->bind_rows(1, rows);
  // An INSERT returns no rows, so a single step() copies all three.
  insert->step();
  EXPECT_EQ(select("SELECT * FROM t ORDER BY rowid"), Json::parse(R"([
      {"i":0,"r":0.0,"s":"row 0","n":null,"b":[0],"last":null},
      {"i":1,"r":0.5,"s":"row 1","n":null,"b":[1],"last":null},
      {"i":2,"r":1.0,"s":"row 2","n":null,"b":[2],"last":null}])"));
  // Without rows bound the table is empty; without the argument it cannot be read.
  EXPECT_EQ(select("SELECT COUNT(*) AS n FROM bound_rows(?)", Json::array({nullptr})),
            Json::parse(R"([{"n":0}])"));
  // Checks only that it fails, not the wording.
  EXPECT_NE(failure("SELECT c0 FROM bound_rows"), "no failure");
}

}  // namespace
}  // namespace quor
