/*
 * Runs the asset page's commands against a test store and checks both the JSON they answer and the
 * rows they leave. Most tests build a form from one default vehicle, change a few fields, send it
 * through the command and then read the tables directly, so an answer that looks right cannot hide
 * a wrong write. Failures come in two kinds that the tests keep apart: a check message or a saved
 * flag inside a normal answer, and a refusal, where the call itself fails with a text.
 */
#include "core/assets/assets_page_commands.h"

#include "core/store/command_json.h"
#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

namespace quor {
namespace {

class AssetsPage : public testing::SetCommandsTest<assets_commands> {
 protected:
  // Fixes the core's day, on which the expected day counts and the dates of new value points rest.
  testing::ScopedEnv today{"QUOR_TODAY", "2026-03-10"};

  // A depreciating vehicle as the editor sends it, with `change` over it.
  Json form(const Json& change = Json::object()) {
    Json fields = {{"name", "Polo"},
                   {"category", "depreciating"},
                   {"assetType", "Vehicle"},
                   {"purchasePrice", "200000"},
                   {"currentValue", "150000"},
                   {"valueKnown", true},
                   {"purchaseDate", "2024-03-10"}};
    // change wins over the defaults and may bring further keys, such as id and version, so the
    // same form serves new assets and edits.
    fields.update(change);
    return fields;
  }

  std::int64_t save(const Json& change = Json::object()) {
    Json saved = call("save_asset", form(change));
    EXPECT_EQ(saved["checkMessage"], nullptr) << saved.dump();
    return saved["id"].get<std::int64_t>();
  }

  // The asset `id` as its page shows it now, with `change` over it.
  Json edit(std::int64_t id, const Json& change = Json::object()) {
    // Asks for the record afresh on each call, since an edit must carry the current version; one
    // built before another save would be refused as out of date.
    Json fields = shown(records::asset, id);
    fields.update(change);
    return fields;
  }

  Json history(std::int64_t id) {
    Json points = Json::array();
    store.database().read([&](Connection& db) {
      // By id and not by date, so index 1 is the second point written, whatever its date.
      for_each_row(db,
                   "SELECT value, recorded_date FROM asset_value_history WHERE asset_id = ?"
                   " ORDER BY id",
                   {id}, [&](const Statement& row) {
                     points.push_back({row.column_real(0), row.column_text(1)});
                   });
    });
    return points;
  }

  Json stored(std::int64_t id, const std::string& columns) {
    Json row;
    store.database().read([&](Connection& db) {
      // columns becomes part of the SQL text, so it must be written out in the test itself. The
      // answer is an array in the order of those columns, and stays null when no asset has the id.
      for_each_row(db, "SELECT " + columns + " FROM assets WHERE id = ?", {id},
                   [&](const Statement& r) {
                     for (int i = 0; i < r.column_count(); ++i)
                       row.push_back(sql_value_json(r.column_value(i)));
                   });
    });
    return row;
  }
};

TEST_F(AssetsPage, TheChecksInOrder) {
  struct Case {
    Json change;
    const char* message;
  };
  // The first two forms break two rules each, which pins the order: name before purchase price,
  // purchase price before current value. 1e400 is well formed but larger than a double can hold,
  // and is refused like Infinity.
  Case cases[] = {
      {{{"name", "  "}, {"purchasePrice", "abc"}}, "Name is required"},
      {{{"purchasePrice", "-1"}, {"currentValue", "abc"}}, "Enter a valid purchase price"},
      {{{"purchasePrice", "Infinity"}}, "Enter a valid purchase price"},
      {{{"purchasePrice", "1e400"}}, "Enter a valid purchase price"},
      {{{"currentValue", "-5"}}, "Enter a valid current value"},
      {{{"currentValue", "Infinity"}}, "Enter a valid current value"},
      {{{"currentValue", "."}}, "Enter a valid current value"},
      // An optional number typed with a minus, or that is no number, is refused, not dropped.
      {{{"mileage", "-5"}}, "Enter a valid mileage"},
      {{{"areaSqm", "abc"}}, "Enter a valid area"},
      {{{"remainingBalance", "-5"}}, "Enter a valid remaining balance"},
      {{{"monthlyPayment", "-5"}}, "Enter a valid monthly payment"},
      {{{"insurancePremium", "1,2,3"}}, "Enter a valid insurance premium"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(call("save_asset", form(c.change)),
              (Json{{"checkMessage", c.message}, {"id", nullptr}}))
        << c.change.dump();
  EXPECT_EQ(select("SELECT COUNT(*) FROM assets"), SqlValue(std::int64_t{0}));
  // An unknown value is not checked, and is stored as 0.
  std::int64_t id = save({{"currentValue", "abc"}, {"valueKnown", false}});
  EXPECT_EQ(stored(id, "current_value, value_known"), Json::parse("[0.0, 0]"));
}

TEST_F(AssetsPage, WhatTheEditorWrites) {
  sql("INSERT INTO accounts (name) VALUES ('Cheque')");
  sql("INSERT INTO recurring_transactions (description, amount, type, account_id, frequency,"
      " next_due_date) VALUES ('Instalment', 4500, 'expense', 1, 'monthly', '2026-04-01')");
  // The padded name must lose its spaces, the empty purchase price become 0 and the empty optional
  // fields null, while a premium typed as 0 stays 0.0 and is not taken for empty.
  std::int64_t id = save({{"name", "  Polo  "},
                          {"purchasePrice", ""},
                          {"accountId", 1},
                          {"recurringId", 1},
                          {"notes", ""},
                          {"year", "2020"},
                          {"mileage", "45000.5"},
                          {"areaSqm", ""},
                          {"remainingBalance", ""},
                          {"insurancePremium", "0"},
                          {"insurancePolicy", "POL-1"},
                          {"nextMaintenance", "2026-04-01"}});
  EXPECT_EQ(stored(id,
                   "name, purchase_price, account_id, recurring_id, notes, year, mileage,"
                   " area_sqm, remaining_balance, insurance_premium, insurance_policy,"
                   " insurance_provider, next_maintenance"),
            Json::parse(R"(["Polo", 0.0, 1, 1, null, 2020, 45000.5, null, null, 0.0, "POL-1",
                            null, "2026-04-01"])"));
  // The same id comes back, so this was an update and not a second asset. A year that is no whole
  // number becomes null without a message, unlike the numbers in TheChecksInOrder, and a null
  // accountId clears the link.
  EXPECT_EQ(save(edit(id, {{"year", "2020.5"}, {"accountId", nullptr}})), id);
  EXPECT_EQ(stored(id, "year, account_id"), Json::parse("[null, null]"));
  EXPECT_EQ(refusal("save_asset", form({{"purchaseDate", "2025-02-31"}})),
            "Purchase date must be a date written YYYY-MM-DD, not \"2025-02-31\"");
  EXPECT_EQ(refusal("save_asset", form({{"id", 42}, {"version", 1}})),
            "This asset no longer exists.");
  // An id alone does not make an edit: without a version there is nothing to compare with the
  // stored record.
  EXPECT_EQ(refusal("save_asset", form({{"id", id}})),
            "command plugin:assets|save_asset missing required key version");
}

// A card or recurring item deleted while the editor was open is refused by name, never stored
// as no link.
TEST_F(AssetsPage, ALinkThatIsGoneIsRefused) {
  std::int64_t id = save();
  struct Case {
    Json change;
    const char* refusal;
  };
  const Case cases[] = {
      {{{"accountId", 99}}, "This card no longer exists."},
      {{{"recurringId", 7}}, "This recurring item no longer exists."},
  };
  // Tried on a new asset and on an edit, since creating and updating are separate writes.
  for (const Case& c : cases) {
    EXPECT_EQ(refusal("save_asset", form(c.change)), c.refusal) << c.change.dump();
    EXPECT_EQ(refusal("save_asset", form(edit(id, c.change))), c.refusal) << c.change.dump();
  }
  // The 1 is the asset saved at the start, so no refused form added a row. MAX skips NULLs, so
  // none means that no link was stored.
  EXPECT_EQ(select("SELECT COUNT(*) || '|' || IFNULL(MAX(account_id), 'none') || '|' ||"
                   " IFNULL(MAX(recurring_id), 'none') FROM assets"),
            SqlValue(std::string("1|none|none")));
}

// Value points: the first on the purchase date (today without one), then one dated today for
// each edit or in-place update that changes a known value or makes an unknown one known.
TEST_F(AssetsPage, ValueHistoryPoints) {
  std::int64_t known = save();
  EXPECT_EQ(history(known), Json::parse(R"([[150000.0, "2024-03-10"]])"));
  save(edit(known, {{"notes", "Still under warranty"}}));
  EXPECT_EQ(history(known).size(), 1u);
  save(edit(known, {{"currentValue", "140000"}}));
  EXPECT_EQ(history(known)[1], Json::parse(R"([140000.0, "2026-03-10"])"));

  // The value is 140000 by now. The same number is accepted but adds no point, -1 is not saved,
  // and an empty text counts as 0, which differs from 140000 and adds the third point.
  EXPECT_EQ(call("update_asset_value", edit(known, {{"value", "140000"}})),
            Json::parse(R"({"saved": true, "changed": false})"));
  EXPECT_EQ(call("update_asset_value", edit(known, {{"value", "-1"}})),
            Json::parse(R"({"saved": false, "changed": false})"));
  EXPECT_EQ(call("update_asset_value", edit(known, {{"value", ""}})),
            Json::parse(R"({"saved": true, "changed": true})"));
  EXPECT_EQ(history(known).size(), 3u);
  EXPECT_EQ(stored(known, "current_value"), Json::parse("[0.0]"));

  std::int64_t unknown = save({{"valueKnown", false}, {"purchaseDate", ""}});
  EXPECT_TRUE(history(unknown).empty());
  // An unknown value is stored as 0, so the number stays the same here; turning known is what
  // counts as the change and earns the point.
  EXPECT_EQ(call("update_asset_value", edit(unknown, {{"value", "0"}})),
            Json::parse(R"({"saved": true, "changed": true})"));
  EXPECT_EQ(stored(unknown, "value_known"), Json::parse("[1]"));
  EXPECT_EQ(history(unknown), Json::parse(R"([[0.0, "2026-03-10"]])"));

  std::int64_t undated = save({{"purchaseDate", ""}});
  EXPECT_EQ(history(undated), Json::parse(R"([[150000.0, "2026-03-10"]])"));
}

TEST_F(AssetsPage, AFailedValuePointUndoesTheAssetWrite) {
  std::int64_t id = save();
  // Makes the insert of a value point fail. Both calls below change a known value, so both need
  // such a point.
  sql("CREATE TRIGGER refuse_points BEFORE INSERT ON asset_value_history"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_NE(refusal("save_asset", form(edit(id, {{"currentValue", "1"}, {"name", "Golf"}}))),
            "no refusal");
  EXPECT_NE(refusal("update_asset_value", edit(id, {{"value", "2"}})), "no refusal");
  // Name and value are still those of the first save, so the asset's update was undone together
  // with the failed point.
  EXPECT_EQ(stored(id, "name, current_value"), Json::parse(R"(["Polo", 150000.0])"));
}

TEST_F(AssetsPage, TheSummaryPerFilter) {
  save();  // depreciating 200 000 → 150 000
  save({{"name", "Flat"},
        {"category", "appreciating"},
        {"assetType", "Property"},
        {"purchasePrice", "1000000"},
        {"currentValue", "1200000"}});
  save({{"name", "Painting"},
        {"category", "appreciating"},
        {"purchasePrice", "5000"},
        {"valueKnown", false}});
  struct Case {
    const char* filter;
    Json summary;
    int count;
  };
  // For "all", 150000 + 1200000 = 1350000 and the gain is -50000 + 200000 = 150000; the painting
  // has no known value, so it is counted but adds to neither. totalValue, totalGain and count
  // follow the filter, while the appreciating and depreciating sums stay the same in all three
  // cases.
  Case cases[] = {
      {"all",
       {{"totalValue", 1350000.0},
        {"appreciating", 1200000.0},
        {"depreciating", 150000.0},
        {"totalGain", 150000.0}},
       3},
      {"appreciating",
       {{"totalValue", 1200000.0},
        {"appreciating", 1200000.0},
        {"depreciating", 150000.0},
        {"totalGain", 200000.0}},
       2},
      {"depreciating",
       {{"totalValue", 150000.0},
        {"appreciating", 1200000.0},
        {"depreciating", 150000.0},
        {"totalGain", -50000.0}},
       1},
  };
  for (const Case& c : cases) {
    Json answer = call("asset_register", {{"filter", c.filter}});
    EXPECT_EQ(answer["summary"], c.summary) << c.filter;
    EXPECT_EQ(answer["count"], c.count) << c.filter;
    EXPECT_EQ(answer["anyAssets"], true);
  }
  EXPECT_EQ(refusal("asset_register", {{"filter", "vehicles"}}), "Unknown asset filter: vehicles");
}

TEST_F(AssetsPage, TheRowFigures) {
  save({{"remainingBalance", "150000"},
        {"monthlyPayment", "4500"},
        {"insurancePremium", "850"},
        {"insuranceExpiry", "2026-04-08"}});
  save({{"name", "Painting"},
        {"category", "appreciating"},
        {"valueKnown", false},
        {"purchasePrice", "0"},
        {"remainingBalance", "10"}});
  Json rows = call("asset_register", {{"filter", "all"}})["assets"];
  // The later save comes first in the answer.
  Json painting = rows[0];
  Json polo = rows[1];
  EXPECT_EQ(polo["health"], "fresh");
  // 150000 - 200000 = -50000, which is -25 percent of the purchase price.
  EXPECT_EQ(polo["gain"], -50000.0);
  EXPECT_EQ(polo["gainPercent"], -25.0);
  // 150000 of the 200000 is still owed, so 50000 is paid, or 25 percent.
  EXPECT_EQ(polo["paidShare"], 25.0);
  // From 10 March to 8 April: 21 days to the end of March and 8 more make 29.
  EXPECT_EQ(polo["insuranceDays"], 29);
  EXPECT_EQ(polo["insuranceMark"], "soon");
  EXPECT_EQ(polo["maintenanceDays"], nullptr);
  EXPECT_EQ(polo["monthlyCost"]["repayment"], 4500.0);
  for (const char* key : {"estimate", "gain", "gainPercent"}) EXPECT_EQ(painting[key], nullptr);
  EXPECT_EQ(painting["health"], "unknown");
  // With a purchase price of 0 there is nothing to take a share of, so 0 is expected although 10
  // is still owed.
  EXPECT_EQ(painting["paidShare"], 0.0);
}

TEST_F(AssetsPage, Repairs) {
  std::int64_t id = save();
  struct Case {
    Json form;
    bool saved;
  };
  // Only the first form is saved, with its description trimmed. The others break one rule each: a
  // blank description, a cost that is no number, no date, and a 30 February. They answer saved
  // false and do not fail the call.
  Case cases[] = {
      {{{"date", "2026-03-01"}, {"description", " Tyres "}, {"cost", ""}, {"shop", ""}}, true},
      {{{"date", "2026-03-01"}, {"description", "  "}, {"cost", "10"}}, false},
      {{{"date", "2026-03-01"}, {"description", "Service"}, {"cost", "."}}, false},
      {{{"date", ""}, {"description", "Service"}, {"cost", "10"}}, false},
      {{{"date", "2026-02-30"}, {"description", "Service"}, {"cost", "10"}}, false},
  };
  for (Case& c : cases) {
    c.form["assetId"] = id;
    EXPECT_EQ(call("add_repair", c.form)["saved"], c.saved) << c.form.dump();
  }
  // An empty cost is stored as 0.0 and an empty shop as NULL.
  EXPECT_EQ(select("SELECT description || '|' || cost || '|' || IFNULL(shop, 'NULL')"
                   " FROM asset_repairs"),
            SqlValue(std::string("Tyres|0.0|NULL")));
  call("add_repair", {{"assetId", id},
                      {"date", "2026-03-02"},
                      {"description", "Service"},
                      {"cost", "2500.5"},
                      {"shop", "Midas"}});
  // The tyres cost 0, so the total is 0 + 2500.5.
  EXPECT_EQ(call("asset_register", {{"filter", "all"}})["assets"][0]["repairsTotal"], 2500.5);
}

}  // namespace
}  // namespace quor
