/*
 * Exercises the planning commands through the "data" set, by name and with JSON arguments, as a
 * page would call them. The focus is on what the JSON layer adds to the record functions: key
 * names, defaults, the difference between null and left out, refusal texts and the shape of the
 * answers. Every test starts on its own fresh database, so ids count from 1 and can be written
 * out.
 */
#include "core/data/data_commands_fixture.h"
#include "core/data/planning_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using PlanningCommands = testing::DataCommandsTest;

TEST_F(PlanningCommands, BudgetsThroughTheSet) {
  Json groceries = {{"category", "Groceries"}, {"monthlyLimit", 3000}};
  EXPECT_EQ(call("create_budget", groceries)["rowsAffected"], 1);
  EXPECT_EQ(refusal("create_budget", groceries), "A budget for \"Groceries\" already exists.");
  // Card 1 may have its own Groceries budget beside the one without a card; only the repeat for
  // the same card is refused, with a text of its own.
  EXPECT_EQ(
      refusal("create_budget", {{"category", "Groceries"}, {"monthlyLimit", 1}, {"accountId", 1}}),
      "no refusal");
  EXPECT_EQ(
      refusal("create_budget", {{"category", "Groceries"}, {"monthlyLimit", 1}, {"accountId", 1}}),
      "A budget for \"Groceries\" already exists for this card.");
  Json list = call("list_budgets");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["pinned"], false);
  EXPECT_EQ(list[0]["account_id"], nullptr);
  EXPECT_EQ(list[1]["account_id"], 1);
  // One text among the ids spoils the whole list, and the message names both the argument and the
  // command.
  EXPECT_EQ(refusal("reorder_budgets", {{"ids", {1, "2"}}}),
            "invalid args `ids` for command `plugin:data|reorder_budgets`: expected a list of ids");
  EXPECT_EQ(call("reorder_budgets", {{"ids", {2, 1}}}), nullptr);
  EXPECT_EQ(call("list_budgets")[0]["id"], 2);
}

TEST_F(PlanningCommands, LeftOutTakesTheDefaultNullStaysNull) {
  Json asset = {
      {"name", "Laptop"},       {"category", "depreciating"},   {"assetType", "Electronics"},
      {"purchasePrice", 20000}, {"purchaseDate", "2024-06-01"}, {"currentValue", 15000}};
  call("create_asset", asset);  // valueKnown left out: true, so a first value point
  // An explicit null does not fall back to the default of true, so the second asset gets no first
  // value point: its history below has 0 entries against 1.
  asset["valueKnown"] = nullptr;
  call("create_asset", asset);
  Json assets = call("list_assets");
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(call("list_asset_value_history", {{"assetId", 1}}).size(), 1u);
  EXPECT_EQ(call("list_asset_value_history", {{"assetId", 2}}).size(), 0u);

  call("add_tfsa_contribution", {{"date", "2025-03-01"}, {"amount", 100}});
  call("add_tfsa_contribution",
       {{"date", "2025-03-02"}, {"amount", 100}, {"description", nullptr}});
  // The list runs latest first, so index 0 is the 2 March row sent with null and index 1 the 1
  // March row that left the description out and got an empty text.
  Json contributions = call("list_tfsa_contributions");
  EXPECT_EQ(contributions[0]["description"], nullptr);
  EXPECT_EQ(contributions[1]["description"], "");

  call("create_journal_entry", {{"date", "2025-03-01"}, {"title", "T"}, {"content", "C"}});
  EXPECT_EQ(call("list_journal_entries")[0]["reminder_enabled"], 0);
}

TEST_F(PlanningCommands, PresetsAndSimulationsKeepTheirJson) {
  // Two things are wrong with this entry: the account id is text and percent is missing.
  EXPECT_EQ(refusal("create_windfall_preset",
                    {{"name", "Bonus"}, {"allocations", Json::parse(R"([{"accountId": "1"}])")}}),
            "invalid args `allocations` for command `plugin:data|create_windfall_preset`: expected "
            "a list of {accountId, percent}");
  call("create_windfall_preset",
       {{"name", "Bonus"}, {"allocations", Json::parse(R"([{"accountId": 1, "percent": 100}])")}});
  EXPECT_EQ(call("list_windfall_presets")[0]["allocations"],
            Json::parse(R"([{"accountId": 1, "percent": 100}])"));

  Json input = Json::parse(R"({"salary": 50000, "age": 40})");
  call("save_tax_simulation",
       {{"label", "Now"}, {"taxYear", "2025/2026"}, {"input", input}, {"result", {1, 2}}});
  Json saved = call("list_tax_simulations")[0];
  // The input comes back as text, not as an object. It is compact and keeps the order of the keys
  // as sent: salary stays before age, where a sorted object would turn them round.
  EXPECT_EQ(saved["input_json"], R"({"salary":50000,"age":40})");
  EXPECT_EQ(saved["result_json"], "[1,2]");
}

TEST_F(PlanningCommands, ReferenceListsAnswerWithoutTheStore) {
  EXPECT_EQ(call("suggest_category", {{"description", "Uber Eats order"}}), "Food");
  EXPECT_EQ(call("suggest_category", {{"description", "Taxi to airport"}}), "Transport");
  // Blank text suggests nothing, and the answer is null rather than a fallback category.
  EXPECT_EQ(call("suggest_category", {{"description", "   "}}), nullptr);
  // "treatment" contains the letters a-t-m, so a plain substring search would take this for a cash
  // withdrawal.
  EXPECT_EQ(call("detect_atm_or_fee", {{"description", "Physio treatment"}}),
            Json::parse(R"({"isAtm": false, "isFee": false})"));
  // A column's values may carry nulls; they count as empty names.
  Json merged = call("merge_categories", {{"listA", {"zeta"}}, {"listB", {nullptr, "Beta"}}});
  // The null adds no entry of its own. Beta stands at index 20 of 22, so exactly one name follows
  // it.
  EXPECT_EQ(merged.size(), 22u);
  EXPECT_EQ(merged[20], "Beta");
  EXPECT_EQ(call("merge_purposes", {{"customPurposes", {"Holiday"}}}).back(),
            Json::parse(R"({"value": "Holiday", "label": "Holiday"})"));
  // A cash withdrawal is stored as an expense, yet the is_atm flag keeps it out of spending.
  EXPECT_EQ(call("counts_as_spending",
                 {{"transaction", {{"type", "expense"}, {"is_atm", true}, {"amount", -5}}}}),
            false);
  // Outer blanks go, inner runs shrink to one, and each word gets one capital with the rest in
  // lower case.
  EXPECT_EQ(call("title_case", {{"text", "  pICK   n  PAY "}}), "Pick N Pay");
}

TEST_F(PlanningCommands, ActivityItemsAsRecords) {
  Json feed = call("build_activity_feed");
  ASSERT_EQ(feed.size(), 1u);  // the seeded card
  EXPECT_EQ(feed[0]["id"], -400001);
  EXPECT_EQ(feed[0]["type"], "card");
  EXPECT_EQ(feed[0]["description"], "Card opened: Main Account");
  EXPECT_EQ(feed[0]["icon"], "card");
  // Only the length is checked: ten characters, as in 2025-03-01, so a time of day must not be
  // attached.
  EXPECT_EQ(feed[0]["date"].get<std::string>().size(), 10u);
}

}  // namespace
}  // namespace quor
