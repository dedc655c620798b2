/*
 * Runs the store's commands by name with JSON arguments against a temporary database, and checks
 * both their answers and the exact text of their refusals. A command set is built over a store,
 * call runs one command from it, and refusal turns the exception that escapes into text. The
 * fixture works on a healthy store, while the two tests after it use a damaged file and the
 * process's own store.
 */
#include "core/store/store_commands.h"
#include "core/money/money_text.h"

#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor {
namespace {

Json call(const CommandSet& set, const std::string& name, Json args = Json::object()) {
  const Command* command = set.find(name);
  // A mistyped name throws instead of dereferencing null. Inside refusal it comes back as a text
  // that matches none of the expected ones.
  if (command == nullptr) throw std::logic_error("no command " + name);
  // The prefixed name given to Args is the one argument errors quote, so the expected texts below
  // contain "plugin:data|". An answer that holds something other than Json makes std::get throw.
  return std::get<Json>(
      command->run(Invocation{Args("plugin:data|" + name, std::move(args)), {}, {}}));
}

std::string refusal(const CommandSet& set, const std::string& name, Json args) {
  try {
    call(set, name, std::move(args));
  } catch (const std::exception& e) {
    return e.what();
  }
  // Reached when the command succeeded; the marker makes the comparison with an expected refusal
  // fail readably.
  return "no refusal";
}

CommandSet store_set(DataStore& store) {
  CommandSet set("data");
  add_store_commands(set, store);
  return set;
}

class DataCommands : public ::testing::Test {
 protected:
  // The order of these members matters: the store's path function reads dir, and set is built from
  // store. They are destroyed in the reverse order, so the folder goes last.
  testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  CommandSet set = store_set(store);
};

TEST_F(DataCommands, Settings) {
  // The test has written nothing yet, so "ZAR" is what a new database holds, while custom_stores
  // starts without a value.
  EXPECT_EQ(call(set, "get_setting", {{"key", "currency"}}), "ZAR");
  EXPECT_EQ(call(set, "get_setting", {{"key", "custom_stores"}}), nullptr);
  EXPECT_EQ(call(set, "set_setting",
                 {{"key", "custom_stores"}, {"value", R"(["Spar"])"}})["rowsAffected"],
            1);
  // Overwriting an existing value counts one row, just as storing the first value of custom_stores
  // did.
  EXPECT_EQ(call(set, "set_setting", {{"key", "currency"}, {"value", "USD"}})["rowsAffected"], 1);
  EXPECT_EQ(call(set, "get_setting", {{"key", "currency"}}), "USD");
  EXPECT_EQ(call(set, "get_setting", {{"key", "custom_stores"}}), R"(["Spar"])");
  EXPECT_EQ(call(set, "delete_setting", {{"key", "custom_stores"}})["rowsAffected"], 1);
  // Deleting a key that is already gone is no error; it reports 0 rows.
  EXPECT_EQ(call(set, "delete_setting", {{"key", "custom_stores"}})["rowsAffected"], 0);
  EXPECT_EQ(call(set, "get_setting", {{"key", "custom_stores"}}), nullptr);
}

TEST_F(DataCommands, PagesReachOnlyTheirOwnKeys) {
  struct Case {
    const char* command;
    Json args;
    const char* text;
  };
  // An unknown key gets the same wording as an internal one such as pin_hash. The last two cases
  // use permitted commands with bad arguments: a missing key, and the number 5, which is not
  // converted to text.
  const Case cases[] = {
      {"get_setting", {{"key", "pin_hash"}}, "setting `pin_hash` is not available to pages"},
      {"set_setting",
       {{"key", "pin_salt"}, {"value", "00"}},
       "setting `pin_salt` is not available to pages"},
      {"delete_setting",
       {{"key", "fx_rates_cache"}},
       "setting `fx_rates_cache` is not available to pages"},
      {"get_setting", {{"key", "seeded"}}, "setting `seeded` is not available to pages"},
      {"get_setting", {{"key", "no_such_key"}}, "setting `no_such_key` is not available to pages"},
      {"get_setting", Json::object(), "command plugin:data|get_setting missing required key key"},
      {"set_setting",
       {{"key", "currency"}, {"value", 5}},
       "invalid args `value` for command `plugin:data|set_setting`: expected a string, found "
       "number"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(set, c.command, c.args), c.text);
}

TEST_F(DataCommands, CurrenciesAndTheClock) {
  Json list = call(set, "list_currencies");
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0],
            Json::parse(R"j({"code":"ZAR","label":"South African Rand (R)","locale":"en-ZA"})j"));
  // Fixes the day that today_string reads, so the expected day and its month, "2025-03", do not
  // depend on when the test runs.
  testing::ScopedEnv today("QUOR_TODAY", "2025-03-01");
  EXPECT_EQ(call(set, "today_string"), "2025-03-01");
  EXPECT_EQ(call(set, "current_month_string"), "2025-03");
}

TEST_F(DataCommands, MoneyFieldsAreReadByTheCore) {
  // The space groups thousands and the comma starts the decimals. In "1.234,56" below, the dot
  // groups instead, giving 1234.56.
  EXPECT_EQ(call(set, "parse_money_text", {{"text", "25 000,00"}}), 25000.0);
  EXPECT_EQ(call(set, "parse_money_text", {{"text", ""}}), nullptr);
  // Zero is readable but not positive, so it gives null like a blank field. The amount over the
  // limit below is refused with an exception instead.
  EXPECT_EQ(call(set, "parse_positive_amount", {{"text", "0,00"}}), nullptr);
  EXPECT_EQ(call(set, "parse_positive_amount", {{"text", "1.234,56"}}), 1234.56);
  EXPECT_EQ(refusal(set, "parse_positive_amount", {{"text", "2 000 000 000 000"}}),
            "Amount is too large.");
}

TEST(DataCommandsOnABadFile, EveryDataCommandGivesTheSameErrorAndTheRestWorks) {
  testing::TempDir dir;
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before the store opens it. Its 4096 bytes of x lack the header of an SQLite file.
  std::ofstream(dir.path() / "ploverbook.db") << std::string(4096, 'x');
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  CommandSet set = store_set(store);
  const std::string text = "error returned from database: (code: 26) file is not a database";
  // The second round checks that the failure is reported again in the same words, not just on the
  // first attempt.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(refusal(set, "get_setting", {{"key", "currency"}}), text);
    EXPECT_EQ(refusal(set, "set_setting", {{"key", "currency"}, {"value", "USD"}}), text);
    EXPECT_EQ(refusal(set, "delete_setting", {{"key", "currency"}}), text);
  }
  // Arguments are checked before the store is asked.
  EXPECT_EQ(refusal(set, "get_setting", Json::object()),
            "command plugin:data|get_setting missing required key key");
  // This command never touches the store, so the damaged file does not affect it.
  EXPECT_EQ(call(set, "list_currencies").size(), 10u);
}

// The process's own store: ploverbook.db in the application-data folder, opened off the
// calling thread. One test only: a process opens its store once.
TEST(ProcessStore, StartsTheBootstrapAndAnswersFromIt) {
  testing::TempDir dir;
  // Must be set before the bootstrap starts, so that the process's store lands in the temporary
  // folder, where the test looks for the file.
  testing::ScopedEnv data_home("XDG_DATA_HOME", dir.path().string());
  start_database_bootstrap();
  EXPECT_EQ(call(store_set(data_store()), "get_setting", {{"key", "currency"}}), "ZAR");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "com.quor.desktop/ploverbook.db"));
  EXPECT_EQ(data_store().state(), DatabaseState::open);
}

}  // namespace
}  // namespace quor
