/*
 * Runs the tools commands by name against a store in a temporary directory and a rates client
 * pointed at a closed local port, so no test needs the network. The fixture builds the set afresh
 * for each test; `call` returns a command's JSON and `refusal` the text of what it throws. The
 * tests check figures small enough to work out by hand, saved lists that must read back unchanged,
 * and refusals that must leave the wallet as it was.
 */
#include "core/tools/tools_commands.h"

#include "core/rates/rates_client.h"
#include "core/rates/rates_errors.h"
#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// The page's view of the set: the forms' fields as typed, the figures under the pages' names.
class ToolsCommandsTest : public ::testing::Test {
 protected:
  // The set must hold `name`, and the command must answer JSON: std::get throws if the answer
  // holds anything else. Without `args` the command gets an empty object, which stands for a form
  // with nothing typed.
  Json call(const std::string& name, Json args = Json::object()) {
    Invocation invocation{Args("plugin:tools|" + name, std::move(args)), {}, {}};
    return std::get<Json>(set.find(name)->run(invocation));
  }

  // A command that succeeds gives the fixed text "no refusal", so comparing with an expected
  // message also fails when nothing was thrown.
  std::string refusal(const std::string& name, Json args = Json::object()) {
    try {
      call(name, std::move(args));
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no refusal";
  }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse, so the directory outlives the store, and the store outlives the client and the
  // commands that were given it.
  testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  finance::RatesClient rates{store, finance::RatesService("http://127.0.0.1:9")};
  CommandSet set = tools_commands(store, rates);
};

TEST_F(ToolsCommandsTest, CalculatorsAnswerFiguresOrNull) {
  // With only price, rate and term typed, the bond equals the price, and the figures with an extra
  // payment are null rather than zero.
  Json mortgage = call("mortgage", {{"price", "1200000"}, {"rate", "11.75"}, {"term", "20"}});
  EXPECT_EQ(mortgage["bondAmount"], 1200000);
  EXPECT_TRUE(mortgage["paymentWithExtra"].is_null());
  EXPECT_TRUE(mortgage["totalWithExtra"].is_null());
  EXPECT_TRUE(mortgage["interestWithExtra"].is_null());
  // At a zero rate the price is simply split, 100 / 4 = 25 a month; the usual annuity formula
  // would come to 0 / 0 here.
  EXPECT_EQ(
      call("installment",
           {{"cashPrice", "100"}, {"annualRate", "0"}, {"termMonths", "4"}})["monthlyPayment"],
      25);
  // In the mode "incl" the amount already holds the tax: 125 / 1.25 = 100.
  EXPECT_EQ(call("vat", {{"mode", "incl"}, {"amount", "125"}, {"rate", "25"}})["excl"], 100);
  // A blank rate still gives a result, and a term of 1 year is answered as 12 months.
  EXPECT_EQ(call("loan", {{"amount", "1200"}, {"rate", ""}, {"term", "1"}})["termMonths"], 12);
  EXPECT_EQ(
      call("retirement", {{"currentAge", "30"}, {"retireAge", "40"}, {"returnRate", "0"}})["years"],
      10);
  // Without interest, a price of 120 repaid within the one year compared costs 120 in all.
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
  // An incomplete form is answered, not thrown: `saved` is false, the message names the fields to
  // fill in, and the list still comes along.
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

  // Fixes the current day for the rest of the test, so that the tax year does not depend on the
  // clock: 1 June 2026 falls in 2026/2027.
  testing::ScopedEnv today("QUOR_TODAY", "2026-06-01");
  EXPECT_EQ(call("tax_year_choices")["current"], "2026/2027");
  EXPECT_EQ(call("income_for_frequency", {{"income", "120"}, {"frequency", "monthly"}}), "10");
  // No tax year is sent, so the estimate takes the one of the fixed day; the members typed as "2"
  // come back as the number 2.
  Json estimate = call("tax_estimate", {{"income", "30000"}, {"medical", true}, {"members", "2"}});
  EXPECT_EQ(estimate["input"]["taxYear"], "2026/2027");
  EXPECT_EQ(estimate["input"]["medicalMembers"], 2);
  Json history = call("save_tax_simulation", {{"frequency", "monthly"},
                                              {"currency", "ZAR"},
                                              {"income", "30000"},
                                              {"input", estimate["input"]},
                                              {"result", estimate["result"]}});
  EXPECT_EQ(call("tax_history"), history);
  // No label was sent, so it is made up from the frequency, the currency and the income.
  EXPECT_EQ(history[0]["label"], "Monthly ZAR 30000");
  EXPECT_EQ(history[0]["result"], estimate["result"]);
}

TEST_F(ToolsCommandsTest, ComparisonsDutyAndCreditAnswerThePagesNames) {
  // Item a costs 100 / 4 = 25 a unit. Item b has no quantity, so its unit price is null and the
  // better value stays undecided, while the cheaper one is still found from the prices, 80 against
  // 100.
  Json items = call("compare_items",
                    {{"a", {{"price", "100"}, {"quantity", "4"}}}, {"b", {{"price", "80"}}}});
  EXPECT_EQ(items["a"]["perUnit"], 25);
  EXPECT_TRUE(items["b"]["perUnit"].is_null());
  EXPECT_EQ(items["cheaper"], "b");
  EXPECT_TRUE(items["betterValue"].is_null());
  EXPECT_EQ(call("compare_items")["a"], nullptr);

  // Simple interest of 50% turns 100 into 150 after a year. The two slots are equal, so both
  // indexes count as best, and the explanation names the first with a percent of 0.
  Json slot = {{"balance", "100"}, {"rate", "50"}, {"interestType", "simple"}};
  Json slots = Json::array({slot, slot});
  Json growth = call("growth_projection", {{"slots", slots}, {"horizonYears", 1}});
  EXPECT_EQ(growth["rows"][3]["label"], "1 year");
  EXPECT_EQ(growth["rows"][3]["values"], Json::array({150, 150}));
  EXPECT_EQ(growth["best"], Json::array({0, 1}));
  EXPECT_EQ(growth["why"]["best"]["slot"], 0);
  EXPECT_EQ(growth["why"]["percent"], 0);

  Json options = call("import_duty_options");
  EXPECT_EQ(options["countries"].size(), 51u);
  EXPECT_EQ(options["countries"][2], (Json{{"name", "Botswana"}, {"region", "SADC"}}));
  EXPECT_EQ(options["itemTypes"][0],
            (Json{{"value", "general"}, {"label", "General goods (20%)"}}));
  // The general duty of 20% makes 120 of 100; a further 18, which is 15% of 120, makes 138.
  EXPECT_EQ(call("import_duty", {{"value", "100"}})["totalLandedCost"], 138);
  EXPECT_EQ(call("credit_score", {{"utilization", "25"}})["estimatedScore"], 765);
  EXPECT_TRUE(call("credit_score").is_null());
  EXPECT_EQ(call("credit_autofill")["message"],
            "No credit card accounts found. Add a credit card in Accounts first.");
  EXPECT_EQ(call("growth_accounts"), Json::array());
}

TEST_F(ToolsCommandsTest, ConverterAndRatesUpdateWithoutTheService) {
  EXPECT_EQ(refusal("convert", {{"amount", "0"}, {"from", "USD"}, {"to", "ZAR"}}),
            "Enter an amount greater than 0.");
  // Between equal currencies the rate is 1 and no stored rate is needed, hence the empty
  // `fetchedAt`.
  Json same = call("convert", {{"amount", "12.5"}, {"from", "USD"}, {"to", "USD"}});
  EXPECT_EQ(same, (Json{{"rate", 1}, {"converted", 12.5}, {"fetchedAt", ""}, {"source", "cache"}}));

  // The service's port is closed: online, the client's own words; offline, how to get rates.
  std::string unreachable = refusal("wallet_update_rates");
  EXPECT_NE(unreachable, "no refusal");
  EXPECT_NE(unreachable, finance::offline_rates_message());
  rates.set_online(false);
  EXPECT_EQ(refusal("convert", {{"amount", "1"}, {"from", "USD"}, {"to", "ZAR"}}),
            finance::offline_rates_message());
  EXPECT_EQ(refusal("wallet_update_rates"), finance::offline_rates_message());

  // A holding is kept even when no rate for its currency is known; the currency is then listed
  // under `missingRates`.
  Json wallet = call("wallet_add_holding", {{"currency", "EUR"}, {"amount", "3"}});
  EXPECT_EQ(wallet["rows"][0]["currency"], "EUR");
  EXPECT_EQ(wallet["missingRates"], Json::array({"EUR"}));
  EXPECT_EQ(wallet["stamp"], "");
  EXPECT_EQ(refusal("wallet_add_holding", {{"currency", "ZAR"}, {"amount", "3"}}),
            "Pick a currency other than ZAR.");
  // A failed update changed nothing.
  EXPECT_EQ(call("wallet_load"), wallet);
}

// A rate whose totals could not be shown is refused and not stored: the wallet still loads.
TEST_F(ToolsCommandsTest, RatesWhoseTotalsAreTooLargeAreNotStored) {
  const Json wallet = call("wallet_add_holding", {{"currency", "EUR"}, {"amount", "3"}});
  // 1e308 still fits a double, whose largest value is about 1.8e308, but 3 times that does not:
  // the rate is finite and only the total overflows.
  const Json huge = {{"rates", Json::array({{{"code", "EUR"}, {"rate", 1e308}}})}};
  EXPECT_EQ(refusal("wallet_save_rates", huge), kFigureTooLarge);
  EXPECT_EQ(call("wallet_load"), wallet);
}

}  // namespace
}  // namespace quor
