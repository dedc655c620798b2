/*
 * Runs the fund distribution and income allocation commands with JSON arguments as a page would
 * send them, on one fixture set up with both groups. The first test covers how rows are read: the
 * ones refused, with their texts, and the ones accepted, through their figures. The second saves a
 * windfall, then stores a preset, previews it and applies it, checking the amounts moved.
 */
#include "core/distribution/fund_distribution_commands.h"
#include "core/distribution/income_allocation_commands.h"
#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using DistributionCommands =
    testing::DataCommandsTest<add_fund_distribution_commands, add_income_allocation_commands>;

TEST_F(DistributionCommands, RowsAreReadAsThePagesSendThem) {
  const std::string refused =
      "invalid args `rows` for command `plugin:data|distribution_figures`: ";
  // A wrong shape gets this one text: no array, an unknown mode, or a value that is neither text,
  // number nor null. An id that is no whole number gets its own text, which quotes what was found.
  const std::string not_a_list = refused + "expected a list of {accountId, mode, value}";
  const std::pair<const char*, std::string> cases[] = {
      {R"({"accountId": 2})", not_a_list},
      {R"([{"accountId": 2, "mode": "share"}])", not_a_list},
      {R"([{"accountId": "2", "mode": "percent"}])",
       refused + "expected an id (a whole number from 1 to 9007199254740991), found \"2\""},
      {R"([{"accountId": 2.5, "mode": "percent"}])",
       refused + "expected an id (a whole number from 1 to 9007199254740991), found 2.5"},
      {R"([{"accountId": 2, "mode": "percent", "value": true}])", not_a_list},
  };
  for (const auto& [rows, message] : cases)
    EXPECT_EQ(
        refusal("distribution_figures", {{"kind", "distribute"}, {"rows", Json::parse(rows)}}),
        message)
        << rows;
  sql("INSERT INTO accounts (name, starting_balance) VALUES ('B', 0)");
  // One value is sent as text and one as a number, since both must be read. On a base of 0, the 30
  // % gives 0, while the other row keeps its 10.
  Json figures = call("distribution_figures",
                      {{"kind", "distribute"},
                       {"sourceAccountId", 1},
                       {"rows", Json::parse(R"([{"accountId": 2, "mode": "percent", "value":
                       "30"}, {"accountId": null, "mode": "amount", "value": 10}])")}});
  // The seeded card has no balance: nothing is ready and an amount has no share.
  EXPECT_EQ(figures["rows"], Json::parse(R"([{"percent": 30, "amount": 0, "valid": true},
                                            {"percent": 0, "amount": 10, "valid": false}])"));
  EXPECT_EQ(figures["ready"], false);
}

TEST_F(DistributionCommands, SavesAreDatedByTheCoresToday) {
  // No date is sent with allocate_windfall, so the day is fixed here; the expected transactions
  // depend on it.
  testing::ScopedEnv today("QUOR_TODAY", "2026-05-04");
  sql("INSERT INTO accounts (name, starting_balance) VALUES ('B', 0)");
  Json rows = Json::parse(R"([{"accountId": 2, "mode": "amount", "value": "250"}])");
  EXPECT_EQ(call("allocate_windfall", {{"landedAccountId", 1}, {"amount", "250"}, {"rows", rows}}),
            Json::parse(R"({"checkMessage": null, "transfers": 1, "base": 250})"));
  // One transfer is two transactions, money out and money in, with the same date.
  EXPECT_EQ(select("SELECT group_concat(date || ' ' || amount, ', ') FROM transactions"),
            SqlValue(std::string("2026-05-04 -250.0, 2026-05-04 250.0")));

  call("save_allocation_preset",
       {{"id", nullptr},
        {"name", "Pay"},
        {"splits", Json::parse(R"([{"accountId": 2, "mode": "percent", "value": "100"}])")}});
  Json previews = call("allocation_previews", {{"amount", 80}});
  EXPECT_EQ(previews[0]["preview"]["lines"][0]["accountName"], "B");
  // The id and version are taken from the preview just read, and this command carries its own
  // date. 100 % of 80 moves 80 to one card.
  EXPECT_EQ(call("apply_allocation", {{"presetId", previews[0]["id"]},
                                      {"presetVersion", previews[0]["version"]},
                                      {"cardIds", {2}},
                                      {"sourceAccountId", 1},
                                      {"amount", 80},
                                      {"date", "2026-04-30"}}),
            Json::parse(R"({"moved": 80, "accounts": 1})"));
}

}  // namespace
}  // namespace quor
