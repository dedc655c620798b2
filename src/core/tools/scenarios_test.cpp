/*
 * Tests the saved scenarios against a database from the shared fixture, through the same functions
 * the commands call. The tests cover damaged stored lists, each tool's check and default name, the
 * exact records kept, the choice of ids, and a write that fails. A fixed clock makes ids
 * predictable, so stored settings can be compared as whole strings.
 */
#include "core/tools/scenarios.h"

#include "core/database/database_test_fixture.h"
#include "core/store/settings.h"

#include <gtest/gtest.h>

namespace quor::tools {
namespace {

constexpr std::int64_t kNow = 1767225600000;  // 2026-01-01T00:00:00Z

class ScenariosTest : public testing::DatabaseTest {
 protected:
  // Saves at the fixed time unless a test passes its own, so repeated saves normally meet the same
  // `now_ms`.
  ScenarioSaved save(const std::string& tool, Json fields, std::int64_t now = kNow) {
    return save_scenario(db, tool, fields, now);
  }
  // The "(none)" marker keeps a setting that was never stored apart from one stored as an empty
  // string.
  std::string stored(const std::string& key) { return get_setting(db, key).value_or("(none)"); }
};

TEST_F(ScenariosTest, UnreadableListsReadEmptyAndTheNextSaveReplacesThem) {
  // Three ways a list can be damaged: text that is no JSON, JSON that is not an array, and an
  // array in which only one item is an object.
  set_setting(db, "mortgage_scenarios", "{not json");
  set_setting(db, "loan_scenarios", R"({"id": 1})");
  set_setting(db, "retirement_scenarios", R"([1, "x", null, {"id": 5, "name": "Kept"}])");
  // Nested far too deep to copy safely: unreadable, as broken text is.
  set_setting(db, "installment_scenarios",
              "[{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}]");
  Json lists = list_scenarios(db);
  // Every tool has an entry, including those with nothing stored, such as "import-duty".
  EXPECT_EQ(lists.size(), 8u);
  EXPECT_EQ(lists["mortgage"], Json::array());
  EXPECT_EQ(lists["loan"], Json::array());
  EXPECT_EQ(lists["installment"], Json::array());
  EXPECT_EQ(lists["import-duty"], Json::array());
  EXPECT_EQ(lists["retirement"], Json::parse(R"([{"id": 5, "name": "Kept"}])"));

  // The form leaves out the name, deposit and extra payment, so the record below shows the default
  // name and both optional amounts filled in. The broken text counts as no records, hence
  // "Mortgage 1".
  ScenarioSaved saved = save("mortgage", {{"price", "1200000"}, {"rate", "11.75"}, {"term", "20"}});
  EXPECT_TRUE(saved.saved);
  EXPECT_FALSE(saved.check_message);
  // The record's fields in their fixed order, numbers as numbers, blank amounts as 0.
  const std::string record =
      R"([{"id":1767225600000,"name":"Mortgage 1","price":1200000.0,"deposit":0.0,)"
      R"("rate":11.75,"term":20.0,"extra":0.0}])";
  EXPECT_EQ(stored("mortgage_scenarios"), record);
  EXPECT_EQ(saved.list.dump(), record);
}

TEST_F(ScenariosTest, EachToolsCheckAndDefaultName) {
  struct Case {
    std::string tool;
    Json fields;
    std::string expected;  // the check's message, or the name saved
  };
  // The cases run in order on one database. A refused form adds no record, so "Mortgage 1" is
  // still right after the mortgage case refused for its rate ".".
  const std::vector<Case> cases = {
      {"installment",
       {{"cashPrice", "100"}, {"annualRate", "5"}, {"termMonths", "12"}},
       "Give this scenario a name (e.g. \"iPhone 16\")."},
      {"installment",
       {{"name", " Phone "}, {"cashPrice", "100"}, {"annualRate", "5"}},
       "Fill in price, rate, and term first."},
      {"installment",
       {{"name", " Phone "}, {"cashPrice", "100"}, {"annualRate", "0"}, {"termMonths", "12"}},
       "Phone"},
      {"mortgage",
       {{"price", "1"}, {"rate", "."}, {"term", "20"}},
       "Fill in price, rate, and term first."},
      {"mortgage", {{"name", "  "}, {"price", "1"}, {"rate", "1"}, {"term", "20"}}, "Mortgage 1"},
      {"rent-vs-buy",
       {{"price", "1"}, {"mortRate", "1"}, {"mortTerm", "20"}, {"rent", "1"}},
       "Fill in price, mortgage rate/term, rent, and analysis years first."},
      {"rent-vs-buy",
       {{"price", "1"}, {"mortRate", "1"}, {"mortTerm", "20"}, {"rent", "1"}, {"years", "5"}},
       "Scenario 1"},
      {"retirement",
       {{"currentAge", "30"}, {"retireAge", "65"}},
       "Fill in current age, retirement age, and return rate first."},
      {"retirement", {{"currentAge", "30"}, {"retireAge", "65"}, {"returnRate", "0"}}, "Plan 1"},
      {"loan", {{"amount", "1"}, {"rate", "1"}}, "Fill in amount, rate, and term first."},
      // An optional amount that is no number is named, never taken for 0 nor blamed on others.
      {"installment",
       {{"name", "Phone"},
        {"cashPrice", "100"},
        {"deposit", "1,2,3"},
        {"annualRate", "5"},
        {"termMonths", "12"}},
       "The deposit is not a number."},
      {"retirement",
       {{"currentAge", "30"}, {"retireAge", "65"}, {"returnRate", "5"}, {"inflation", "5,5,5"}},
       "The inflation rate is not a number."},
      {"loan", {{"amount", "1"}, {"rate", "1"}, {"term", "60"}, {"termType", "months"}}, "Loan 1"},
  };
  for (const Case& c : cases) {
    ScenarioSaved saved = save(c.tool, c.fields);
    // A refusal must carry a message here, since it is dereferenced; the growth comparison's
    // silent refusal is tested apart for that reason.
    std::string outcome =
        saved.saved ? saved.list.back()["name"].get<std::string>() : *saved.check_message;
    EXPECT_EQ(outcome, c.expected) << c.tool << " " << c.fields.dump();
  }
  // One record is expected although two loan forms were sent: the first had no term and was
  // refused.
  EXPECT_EQ(stored("loan_scenarios"),
            R"([{"id":1767225600000,"name":"Loan 1","amount":1.0,"rate":1.0,"term":60.0,)"
            R"("termType":"months"}])");
  // <n> counts the records the tool holds.
  EXPECT_EQ(save("mortgage", {{"price", "1"}, {"rate", "1"}, {"term", "1"}}).list[1]["name"],
            "Mortgage 2");
  // This is the setting's key and not the tool's id ("compare"), so the lookup must refuse it.
  EXPECT_EQ(testing::refusal_of([&] { save("item_comparisons", {}); }),
            "There is no tool \"item_comparisons\" with saved scenarios");
}

TEST_F(ScenariosTest, ComparisonsAndImportsKeepTheirRecords) {
  // The padded name " Bag " must reach the label trimmed, and the second item has no name, so its
  // side of the label falls back to "Item B".
  Json items = {{"itemA", {{"name", " Bag "}, {"price", "5"}, {"store", "Spar"}}},
                {"itemB", {{"price", "2"}}}};
  ScenarioSaved compare = save("compare", items);
  ASSERT_TRUE(compare.saved);
  EXPECT_EQ(compare.list[0]["label"], "Bag vs Item B");
  // Each item whole, every field as text, a blank payment method as cash.
  EXPECT_EQ(compare.list[0]["itemB"].dump(),
            R"({"name":"","price":"2","quantity":"","unitLabel":"","taxPercent":"",)"
            R"("shippingCost":"","paymentMethod":"cash","deposit":"","annualRate":"",)"
            R"("termMonths":"","store":""})");

  // A card with a blank name, a null `dbId` and a blank contribution; the variants below are
  // copies of it with one or two fields changed.
  Json slot = {{"tempId", 1.5},
               {"dbId", nullptr},
               {"name", " "},
               {"color", "#3ddcff"},
               {"balance", "100"},
               {"rate", "5"},
               {"interestType", "simple"},
               {"freq", "daily"},
               {"contribution", ""}};
  Json named = slot;
  named["name"] = "Notice";
  named["dbId"] = 4;
  // One slot is not saved, and nothing is said.
  ScenarioSaved lone = save("account-growth", {{"slots", {slot}}, {"horizonYears", 5}});
  EXPECT_FALSE(lone.saved);
  EXPECT_FALSE(lone.check_message);
  ScenarioSaved growth = save("account-growth", {{"slots", {named, slot}}, {"horizonYears", 5}});
  ASSERT_TRUE(growth.saved);
  EXPECT_EQ(growth.list[0]["label"], "Notice vs Untitled");
  // The slot must come back equal to what was sent, its `dbId` of 4 and its blank contribution
  // included.
  EXPECT_EQ(growth.list[0]["slots"][0], named);
  EXPECT_EQ(growth.list[0]["horizonYears"], 5);
  // The bad colour sits in the second slot, behind a good one, so this also shows that checking
  // goes on past the first slot.
  Json painted = slot;
  painted["color"] = "red;background:url(x)";
  EXPECT_EQ(testing::refusal_of([&] {
              save("account-growth", {{"slots", {slot, painted}}, {"horizonYears", 1}});
            }),
            "Color must be # followed by six hexadecimal digits, not \"red;background:url(x)\"");

  // Either half alone, a value without a country or a country without a value, gives the same
  // message.
  EXPECT_EQ(*save("import-duty", {{"value", "100"}}).check_message,
            "Enter a value and choose a country first.");
  EXPECT_EQ(*save("import-duty", {{"country", "Kenya"}}).check_message,
            "Enter a value and choose a country first.");
  // The false flag and the "luxury" type differ from the defaults (true and "general"), so the
  // stored record proves that they were read from the form.
  save("import-duty", {{"value", "15000"},
                       {"country", "Botswana"},
                       {"itemType", "luxury"},
                       {"vatApplicable", false}});
  // The two refused imports above were not counted, so the first one saved is "Import 1".
  EXPECT_EQ(stored("import_duty_scenarios"),
            R"([{"id":1767225600000,"name":"Import 1","value":15000.0,"country":"Botswana",)"
            R"("itemType":"luxury","vatApplicable":false}])");
  // An unknown country throws, where a blank one gives a message, so the refusal is caught as an
  // exception.
  EXPECT_EQ(testing::refusal_of([&] {
              save("import-duty", {{"value", "1"}, {"country", "Mars"}});
            }),
            "\"Mars\" is not a country of the list");
}

TEST_F(ScenariosTest, SavesInOneMillisecondGetTheirOwnIdsAndDeleteTakesOne) {
  // No term type is given, so these loans are stored in years.
  Json fields = {{"amount", "1000"}, {"rate", "10"}, {"term", "2"}};
  save("loan", fields);
  save("loan", fields);
  // A clock set back still gives an id above every id of the list.
  Json list = save("loan", fields, kNow - 60000).list;
  ASSERT_EQ(list.size(), 3u);
  // The first save finds an empty list and takes the clock, kNow. The second meets that id and
  // gets kNow + 1. The third has a clock 60000 ms earlier, but the largest id is kNow + 1, so it
  // gets kNow + 2.
  EXPECT_EQ(list[0]["id"], kNow);
  EXPECT_EQ(list[1]["id"], kNow + 1);
  EXPECT_EQ(list[2]["id"], kNow + 2);

  // Deleting the middle record shows that its neighbours, whose ids differ from it by 1, are both
  // kept.
  Json after = delete_scenario(db, "loan", kNow + 1);
  ASSERT_EQ(after.size(), 2u);
  // The records left keep their names: "Loan 3" moves to index 1 and is not renumbered.
  EXPECT_EQ(after[1]["name"], "Loan 3");
  // The list answered must equal what a fresh reading of the setting gives.
  EXPECT_EQ(Json::parse(stored("loan_scenarios")), after);
}

TEST_F(ScenariosTest, AFailedWriteLeavesTheSettingAsItWas) {
  // This save has to succeed before the failure is set up: it creates the row, so that the later
  // writes are updates, and the record that the delete aims at.
  save("retirement", {{"currentAge", "30"}, {"retireAge", "65"}, {"returnRate", "8"}});
  const std::string before = stored("retirement_scenarios");
  fail_writes("settings", "UPDATE", "NEW.key = 'retirement_scenarios'");
  const std::string refused = "error returned from database: (code: 1811) refused";
  Json fields = {{"currentAge", "40"}, {"retireAge", "60"}, {"returnRate", "8"}};
  EXPECT_EQ(testing::refusal_of([&] { save("retirement", fields); }), refused);
  // The id must be one the list holds. An unknown id would change nothing, so delete_scenario
  // would skip the write and there would be no failure to see.
  EXPECT_EQ(testing::refusal_of([&] { delete_scenario(db, "retirement", kNow); }), refused);
  EXPECT_EQ(stored("retirement_scenarios"), before);
  // Both failures must also have ended their transactions, or later work on this connection would
  // run inside one left open.
  EXPECT_FALSE(db.in_transaction());
}

}  // namespace
}  // namespace quor::tools
