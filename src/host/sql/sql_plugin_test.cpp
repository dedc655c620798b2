/*
 * Calls the commands as a page would, by name and with JSON arguments, and compares the JSON
 * answer or the exact error text. The fixture points the data folder into a temporary one, so real
 * files are made and the tests can check where they land. Nothing is loaded beforehand: a test
 * loads or preloads its database before it runs SQL. The last part swaps in plugins with a wait of
 * their own to check the order between the store's opening and the first calls.
 */
#include "host/sql/sql_plugin.h"

#include "core/database/database.h"
#include "core/platform/app_paths.h"
#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <future>

namespace quor {
namespace {

class SqlSet : public ::testing::Test {
 protected:
  // The order of these members matters: the variable's value is built from the folder, it must be
  // set before a load looks for the data folder, and the set is taken from the finished plugin.
  testing::TempDir dir;
  testing::ScopedEnv data_home{"XDG_DATA_HOME", (dir.path() / "data").string()};
  SqlPlugin plugin;
  CommandSet set = plugin.commands();

  // The full command name goes into Args because error texts quote it, as in "command
  // plugin:sql|select missing required key db".
  Json call(const std::string& command, Json args) {
    const Command* found = set.find(command);
    if (found == nullptr) throw std::logic_error("no command " + command);
    Answer answer = found->run(Invocation{Args("plugin:sql|" + command, std::move(args)), {}, {}});
    return std::get<Json>(answer);
  }
  // Returns a fixed text when the command succeeds, so a missing refusal shows up as a plain
  // mismatch.
  std::string refusal(const std::string& command, Json args) {
    try {
      call(command, std::move(args));
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no refusal";
  }
  Json select(const std::string& query, Json values = Json::array()) {
    return call("select", {{"db", "sqlite:ploverbook.db"}, {"query", query}, {"values", values}});
  }
  Json execute(const std::string& query, Json values = Json::array()) {
    return call("execute", {{"db", "sqlite:ploverbook.db"}, {"query", query}, {"values", values}});
  }
};

TEST_F(SqlSet, LoadCreatesTheFolderAndTheFile) {
  // Building the plugin and its set touches no disk; the folder appears only with the first load.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
  EXPECT_EQ(call("load", {{"db", "sqlite:ploverbook.db"}}), "sqlite:ploverbook.db");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/com.quor.desktop/ploverbook.db"));
}

TEST_F(SqlSet, ExecuteAndSelect) {
  call("load", {{"db", "sqlite:ploverbook.db"}});
  // Takes one value of each kind, REAL, INTEGER, TEXT and NULL; comparing the dumped text also
  // pins the order of the columns and the form of the numbers.
  EXPECT_EQ(select("SELECT 1.5 AS a, 2 AS b, 'x' AS c, NULL AS d").dump(),
            R"([{"a":1.5,"b":2,"c":"x","d":null}])");
  execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
  EXPECT_EQ(execute("INSERT INTO t (name) VALUES (?)", Json::array({"a"})), Json::array({1, 1}));
  // Mixes two placeholder styles: $1 takes the first value and ?2 the second. Two rows are added
  // after id 1, hence 2 changed rows and last id 3.
  EXPECT_EQ(execute("INSERT INTO t (name) VALUES ($1), (?2)", Json::array({"b", "c"})),
            Json::array({2, 3}));
  // The code in the text is SQLite's extended one; the primary code for any constraint would be
  // 19.
  EXPECT_EQ(refusal("execute", {{"db", "sqlite:ploverbook.db"},
                                {"query", "INSERT INTO t (name) VALUES ('a')"},
                                {"values", Json::array()}}),
            "error returned from database: (code: 2067) UNIQUE constraint failed: t.name");
  // values may be left out; it means none.
  EXPECT_EQ(
      call("select", {{"db", "sqlite:ploverbook.db"}, {"query", "SELECT COUNT(*) AS n FROM t"}}),
      Json::parse(R"([{"n":3}])"));
}

TEST_F(SqlSet, RefusalTexts) {
  call("load", {{"db", "sqlite:ploverbook.db"}});
  struct Case {
    const char* command;
    Json args;
    const char* text;
  };
  // The databases named other.db are never loaded, so those cases fail at the lookup and create no
  // file.
  const Case cases[] = {
      {"load", {{"db", "mysql:x"}}, "invalid connection url: mysql:x"},
      {"load", {{"db", "ploverbook.db"}}, "invalid connection url: ploverbook.db"},
      {"select",
       {{"db", "sqlite:other.db"}, {"query", "SELECT 1"}, {"values", Json::array()}},
       "database sqlite:other.db not loaded"},
      {"execute",
       {{"db", "sqlite:other.db"}, {"query", "SELECT 1"}, {"values", Json::array()}},
       "database sqlite:other.db not loaded"},
      {"close", {{"db", "sqlite:other.db"}}, "database sqlite:other.db not loaded"},
      {"select", {{"query", "SELECT 1"}}, "command plugin:sql|select missing required key db"},
      {"select",
       {{"db", "sqlite:ploverbook.db"}, {"query", "SELECT 1"}, {"values", "x"}},
       "invalid args `values` for command `plugin:sql|select`: expected an array, found string"},
      {"select",
       {{"db", "sqlite:ploverbook.db"}, {"query", "SELECT :name"}, {"values", Json::array({1})}},
       "unsupported SQL parameter format: :name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.dump());
    EXPECT_EQ(refusal(c.command, c.args), c.text);
  }
}

// A page's SQL reaches no file outside the application-data folder: not by the connection
// string (absolute, "..", a link out of the folder) and not by attaching another database.
TEST_F(SqlSet, StaysInsideTheDataFolder) {
  const std::filesystem::path outside = dir.path() / "outside";
  std::filesystem::create_directories(outside);
  call("load", {{"db", "sqlite:ploverbook.db"}});
  // Made after the load, because the link's parent folder exists only from then on.
  std::filesystem::create_directory_symlink(outside, dir.path() / "data/com.quor.desktop/away");
  const std::string folder = (dir.path() / "data/com.quor.desktop/").string();
  // The last string has an empty name, which leads to the data folder itself; that counts as
  // forbidden too.
  const std::string loads[] = {"sqlite:" + (outside / "abs.db").string(),
                               "sqlite:../../outside/rel.db", "sqlite:away/linked.db", "sqlite:"};
  for (const std::string& db : loads) {
    // Dropping the 7 characters of "sqlite:" leaves the name. The text shows the joined path
    // before links and ".." are resolved; an absolute name replaces the folder in the join, so it
    // stands alone.
    std::string expected = "forbidden path: " + folder + db.substr(7);
    if (db.find("abs.db") != std::string::npos) expected = "forbidden path: " + db.substr(7);
    EXPECT_EQ(refusal("load", {{"db", db}}), expected);
  }
  EXPECT_TRUE(std::filesystem::is_empty(outside));

  const std::string attached = (outside / "e.db").string();
  const std::string folder_text = "'" + outside.string() + "'";
  // Settings that hold for every connection of the process, the program's own included.
  const std::pair<std::string, std::string> statements[] = {
      {"ATTACH DATABASE '" + attached + "' AS e", "ATTACH is not allowed."},
      {"VACUUM INTO '" + attached + "'", "ATTACH is not allowed."},
      {"DETACH DATABASE main", "ATTACH is not allowed."},
      {"PRAGMA temp_store_directory = " + folder_text,
       "PRAGMA temp_store_directory is not allowed."},
      {"pragma Temp_Store_Directory(" + folder_text + ")",
       "PRAGMA temp_store_directory is not allowed."},
      {"PRAGMA main.soft_heap_limit = 1", "PRAGMA soft_heap_limit is not allowed."},
      {"PRAGMA hard_heap_limit = 1", "PRAGMA hard_heap_limit is not allowed."},
  };
  for (const auto& [statement, text] : statements) {
    EXPECT_EQ(refusal("execute", {{"db", "sqlite:ploverbook.db"}, {"query", statement}}), text)
        << statement;
  }
  EXPECT_TRUE(std::filesystem::is_empty(outside));
  // A read passes the authorizer because it carries no value. The answers also show that the
  // refused statements above changed neither setting.
  EXPECT_EQ(select("PRAGMA temp_store_directory"), Json::array());
  EXPECT_EQ(select("PRAGMA hard_heap_limit"), Json::parse(R"([{"hard_heap_limit":0}])"));
  // Inside the folder, names and a plain VACUUM work as before.
  EXPECT_EQ(call("load", {{"db", "sqlite:second.db"}}), "sqlite:second.db");
  // No row was changed or inserted on this connection, so both numbers are 0.
  EXPECT_EQ(execute("VACUUM"), Json::array({0, 0}));
}

TEST_F(SqlSet, ClosedPoolStaysUntilALoadReplacesIt) {
  plugin.preload({"sqlite:ploverbook.db"});
  execute("CREATE TABLE t (v)");
  EXPECT_EQ(call("close", {{"db", "sqlite:ploverbook.db"}}), true);
  // The entry outlives its pool, so the refusal speaks of a closed pool and not of a database that
  // is not loaded.
  EXPECT_EQ(refusal("select", {{"db", "sqlite:ploverbook.db"}, {"query", "SELECT 1"}}),
            "attempted to acquire a connection on a closed pool");
  call("load", {{"db", "sqlite:ploverbook.db"}});
  // The new pool opens the same file, so the table made through the earlier one is still there.
  EXPECT_EQ(select("SELECT name FROM sqlite_master"), Json::parse(R"([{"name":"t"}])"));
  EXPECT_EQ(call("close", Json::object()), true);
  EXPECT_EQ(refusal("select", {{"db", "sqlite:ploverbook.db"}, {"query", "SELECT 1"}}),
            "attempted to acquire a connection on a closed pool");
}

// The program's store is opened on a thread of its own while the first calls come in. A call of
// the sql set waits for the opening, so the schema is there, and fails as the opening failed.
TEST_F(SqlSet, CallsWaitForTheStoresOpening) {
  // Holds the store's opening back until the test lets it go, which makes the order of events
  // certain.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  DataStore store([&] {
    released.wait();
    return ensure_app_data_folder() / "ploverbook.db";
  });
  store.begin_opening();
  SqlPlugin waiting([&store] { store.database(); });
  // Replaces the fixture's set, so that call() and execute() go through the waiting plugin.
  set = waiting.commands();
  auto first_calls = std::async(std::launch::async, [this] {
    call("load", {{"db", "sqlite:ploverbook.db"}});
    // The test never creates this table, so the insert succeeds only if the opening has already
    // built the schema.
    return execute(
        "INSERT INTO tax_simulations (label, tax_year, input_json, result_json)"
        " VALUES ('x', '2025/2026', '{}', '{}')");
  });
  // The calls must still be blocked while the opening is held; a future that is ready here would
  // mean they did not wait.
  EXPECT_EQ(first_calls.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  release.set_value();
  EXPECT_EQ(first_calls.get(), Json::array({1, 1}));

  // This store is not told to begin opening; the failure comes out of database() in the wait, and
  // the select is never reached, though nothing is loaded in this plugin.
  DataStore broken([]() -> std::filesystem::path { throw std::runtime_error("disk gone"); });
  SqlPlugin failing([&broken] { broken.database(); });
  set = failing.commands();
  EXPECT_EQ(refusal("select", {{"db", "sqlite:ploverbook.db"}, {"query", "SELECT 1"}}),
            "disk gone");
}

TEST_F(SqlSet, PreloadFailsOnABadString) {
  // The scheme is checked before the data folder is made or a file opened, so this failure leaves
  // nothing on disk.
  EXPECT_THROW(plugin.preload({"mysql:x"}), std::runtime_error);
}

}  // namespace
}  // namespace quor
