#include "core/tools/tools_commands.h"

#include "core/rates/rates_client.h"
#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// The page's view of the set: the forms' fields as typed, the figures under the pages' names.
class ToolsCommandsTest : public ::testing::Test {
 protected:
  Json call(const std::string& name, Json args = Json::object()) {
    Invocation invocation{Args("plugin:tools|" + name, std::move(args)), {}, {}};
    return std::get<Json>(set.find(name)->run(invocation));
  }

  testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  finance::RatesClient rates{store, finance::RatesService("http://127.0.0.1:9")};
  CommandSet set = tools_commands(store, rates);
};

TEST_F(ToolsCommandsTest, CalculatorsAnswerFiguresOrNull) {
  Json mortgage = call("mortgage", {{"price", "1200000"}, {"rate", "11.75"}, {"term", "20"}});
  EXPECT_EQ(mortgage["bondAmount"], 1200000);
  EXPECT_TRUE(mortgage["paymentWithExtra"].is_null());
  EXPECT_TRUE(mortgage["totalWithExtra"].is_null());
  EXPECT_TRUE(mortgage["interestWithExtra"].is_null());
  EXPECT_EQ(
      call("installment",
           {{"cashPrice", "100"}, {"annualRate", "0"}, {"termMonths", "4"}})["monthlyPayment"],
      25);
  EXPECT_EQ(call("vat", {{"mode", "incl"}, {"amount", "125"}, {"rate", "25"}})["excl"], 100);
  EXPECT_EQ(call("loan", {{"amount", "1200"}, {"rate", ""}, {"term", "1"}})["termMonths"], 12);
  EXPECT_EQ(
      call("retirement", {{"currentAge", "30"}, {"retireAge", "40"}, {"returnRate", "0"}})["years"],
      10);
  EXPECT_EQ(call("rent_vs_buy", {{"price", "120"},
                                 {"mortTerm", "1"},
                                 {"rent", "1"},
                                 {"years", "1"},
                                 {"mortRate", "0"}})["buyTotalCost"],
            120);
  for (const char* calculator :
       {"installment", "vat", "mortgage", "rent_vs_buy", "retirement", "loan"})
    EXPECT_TRUE(call(calculator).is_null()) << calculator;
}

TEST_F(ToolsCommandsTest, ScenariosAndTaxHistoryRoundTrip) {
  Json refused = call("save_scenario", {{"tool", "loan"}, {"fields", {{"amount", "1"}}}});
  EXPECT_EQ(refused, (Json{{"saved", false},
                           {"checkMessage", "Fill in amount, rate, and term first."},
                           {"list", Json::array()}}));
  Json saved = call("save_scenario", {{"tool", "loan"},
                                      {"fields", {{"amount", "1"}, {"rate", "1"}, {"term", "1"}}}});
  EXPECT_TRUE(saved["saved"]);
  EXPECT_EQ(call("list_scenarios")["loan"], saved["list"]);
  EXPECT_EQ(call("delete_scenario", {{"tool", "loan"}, {"id", saved["list"][0]["id"]}}),
            Json::array());

  testing::ScopedEnv today("QUOR_TODAY", "2026-06-01");
  EXPECT_EQ(call("tax_year_choices")["current"], "2026/2027");
  EXPECT_EQ(call("income_for_frequency", {{"income", "120"}, {"frequency", "monthly"}}), "10");
  Json estimate = call("tax_estimate", {{"income", "30000"}, {"medical", true}, {"members", "2"}});
  EXPECT_EQ(estimate["input"]["taxYear"], "2026/2027");
  EXPECT_EQ(estimate["input"]["medicalMembers"], 2);
  Json history = call("save_tax_simulation", {{"frequency", "monthly"},
                                              {"currency", "ZAR"},
                                              {"income", "30000"},
                                              {"input", estimate["input"]},
                                              {"result", estimate["result"]}});
  EXPECT_EQ(call("tax_history"), history);
  EXPECT_EQ(history[0]["label"], "Monthly ZAR 30000");
  EXPECT_EQ(history[0]["result"], estimate["result"]);
}

}  // namespace
}  // namespace quor
