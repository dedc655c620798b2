/*
 * Drives the insurance page through its commands, as the page itself would: policies and assets
 * are saved from typed text, and the overview is read back as JSON. Today is pinned by an
 * environment variable, so day counts, states and the tax year are fixed numbers. The tests cover
 * which assets give derived rows, the order across both sources, the marks made from the expiry,
 * filtering with its totals, and the order in which a save is checked and refused.
 */
#include "core/assets/assets_page_commands.h"

#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

namespace quor {
namespace {

class InsurancePage : public testing::SetCommandsTest<assets_commands> {
 protected:
  // Lives as long as each test's fixture. All day counts below are taken from 2026-01-01 unless a
  // test overrides it.
  testing::ScopedEnv today{"QUOR_TODAY", "2026-01-01"};

  // Fields in `change` replace the valid defaults, so a test names just what matters to it. The
  // answer is returned unchecked, since some tests expect a check message in it.
  Json policy(const Json& change = Json::object()) {
    Json fields = {{"name", "Discovery"},
                   {"provider", "Discovery Health"},
                   {"policyType", "health"},
                   {"monthlyPremium", "2500"}};
    fields.update(change);
    return call("save_policy", fields);
  }

  void asset(const std::string& name, const std::string& type, const Json& insurance) {
    Json fields = {{"name", name},
                   {"category", "depreciating"},
                   {"assetType", type},
                   {"purchasePrice", "0"},
                   {"purchaseDate", "2025-01-01"}};
    fields.update(insurance);
    // A null check message means the asset was saved. A failure here ends this helper but not the
    // test that called it.
    ASSERT_EQ(call("save_asset", fields)["checkMessage"], nullptr);
  }

  Json rows(const std::string& filter = "all") {
    return call("insurance_overview", {{"filter", filter}})["rows"];
  }

  static std::vector<std::string> names(const Json& rows) {
    std::vector<std::string> out;
    for (const Json& row : rows) out.push_back(row["name"]);
    return out;
  }
};

TEST_F(InsurancePage, AnAssetWithAnyInsuranceFieldGivesADerivedRow) {
  asset("Car", "Vehicle", {{"insurancePremium", "850"}});
  // A typed premium of 0 is still a premium, so the couch gets a row; the bike's empty fields give
  // it none.
  asset("Couch", "Furniture", {{"insurancePremium", "0"}});
  asset("Flat", "Property", {{"insuranceProvider", "Santam"}});
  asset("Bike", "Other", {{"insuranceProvider", ""}, {"insurancePremium", ""}});
  Json all = rows();
  // None of the three has an expiry, so sorting leaves the assets in the order listed, newest
  // first.
  ASSERT_EQ(names(all),
            (std::vector<std::string>{"Flat Insurance", "Couch Insurance", "Car Insurance"}));
  Json car = all[2];
  EXPECT_EQ(car["key"], "a-1");
  EXPECT_EQ(car["source"], "asset");
  EXPECT_EQ(car["asset_id"], 1);
  EXPECT_EQ(car["policy_type"], "vehicle");
  EXPECT_EQ(car["provider"], "");
  EXPECT_EQ(car["monthly_premium"], 850.0);
  EXPECT_EQ(car["annual_premium"], 10200.0);
  EXPECT_EQ(car["status"], "No expiry set");
  EXPECT_EQ(car["timeline"], nullptr);
  EXPECT_EQ(all[1]["monthly_premium"], 0.0);
  EXPECT_EQ(all[1]["policy_type"], "other");
  EXPECT_EQ(all[0]["policy_type"], "home");
  // The flat has a provider but no premium, so its annual figure stays null instead of becoming 0.
  EXPECT_EQ(all[0]["annual_premium"], nullptr);
  Json totals = call("insurance_overview", {{"filter", "all"}})["totals"];
  // Derived policies carry no cover, and one row without it is enough to leave the total out.
  EXPECT_EQ(totals["coverage"], nullptr);
  EXPECT_EQ(totals["monthly"], 850.0);
  EXPECT_EQ(totals["annual"], 10200.0);
}

// The tip states the retirement deduction of the tax year containing today.
TEST_F(InsurancePage, TheRetirementDeductionIsTheCurrentTaxYears) {
  Json before = call("insurance_overview", {{"filter", "all"}});
  EXPECT_EQ(before["taxYear"], "2025/2026");
  EXPECT_EQ(before["retirementCap"], 350000);
  EXPECT_NEAR(before["retirementPercent"].get<double>(), 27.5, 1e-9);
  // Overrides the fixture's date until the test ends. The first of March opens a new tax year, so
  // the same call must now answer with other rules.
  testing::ScopedEnv march{"QUOR_TODAY", "2026-03-01"};
  Json after = call("insurance_overview", {{"filter", "all"}});
  EXPECT_EQ(after["taxYear"], "2026/2027");
  EXPECT_EQ(after["retirementCap"], 430000);
}

// Whatever their source, rows sort by expiry, the ones without last, in their order.
TEST_F(InsurancePage, RowsSortByExpiryAcrossSources) {
  policy({{"name", "None"}});
  asset("Car", "Vehicle", {{"insuranceExpiry", "2026-03-01"}});
  policy({{"name", "March"}, {"expiryDate", "2026-03-01"}});
  asset("Flat", "Property", {{"insuranceExpiry", "2026-01-31"}});
  // March and Car Insurance share an expiry. The stored policy wins because stored rows are
  // collected first and the sort is stable, though the car was saved earlier.
  EXPECT_EQ(names(rows()),
            (std::vector<std::string>{"Flat Insurance", "March", "Car Insurance", "None"}));
}

TEST_F(InsurancePage, BadgesStatusAndTimelines) {
  struct Case {
    const char* start;
    const char* expiry;
    const char* state;
    Json badge;
    const char* status;
    double percent_elapsed;
    int days_left;
  };
  // The cases sit on the borders of the states: -1, 0, 30 and 31 days. Without a start, elapsed is
  // 0 until the expiry and 100 after it. A start of 2026-03-01 with an expiry of 2026-02-01 gives
  // a span of -59 + 31 = -28 days, so nothing is divided and 0 stays. For 2024-01-01 to
  // 2025-01-01, 731 of 366 days have passed, which is held to 100.
  Case cases[] = {
      {"", "2025-12-31", "expired", "Expired", "Expired 1d ago", 100, -1},
      {"", "2026-01-01", "soon", "0d left", "Expires in 0d", 0, 0},
      {"", "2026-01-31", "soon", "30d left", "Expires in 30d", 0, 30},
      {"", "2026-02-01", "active", nullptr, "Active", 0, 31},
      // 2025-07-02 to 2026-07-02, seen a day past its middle.
      {"2025-07-02", "2026-07-02", "active", nullptr, "Active", 183.0 / 365 * 100, 182},
      {"2026-03-01", "2026-02-01", "active", nullptr, "Active", 0, 31},
      {"2024-01-01", "2025-01-01", "expired", "Expired", "Expired 365d ago", 100, -365},
      {"2021-01-01", "2022-01-01", "expired", "Expired", "Expired 1\u00a0461d ago", 100, -1461},
  };
  for (const Case& c : cases) {
    // Leaves one policy per case, so the first row is the one under test.
    sql("DELETE FROM insurance_policies");
    policy({{"startDate", c.start}, {"expiryDate", c.expiry}});
    Json row = rows()[0];
    EXPECT_EQ(row["expiryState"], c.state) << c.expiry;
    EXPECT_EQ(row["badge"], c.badge) << c.expiry;
    EXPECT_EQ(row["status"], c.status) << c.expiry;
    EXPECT_EQ(row["timeline"], (Json{{"percentElapsed", c.percent_elapsed},
                                     {"daysLeft", c.days_left},
                                     {"expired", c.days_left < 0}}))
        << c.expiry;
  }
}

TEST_F(InsurancePage, FiltersAndTotals) {
  policy({{"coverageAmount", "500000"}, {"expiryDate", "2026-01-20"}});
  policy({{"name", "Old Mutual"},
          {"policyType", "life"},
          {"monthlyPremium", ""},
          {"annualPremium", "1200"},
          {"coverageAmount", "1000000"},
          {"expiryDate", "2025-12-01"}});
  // Written straight to the table, because save_policy refuses the type "pets", as the last check
  // of the next test shows.
  sql("INSERT INTO insurance_policies (name, provider, policy_type, monthly_premium,"
      " coverage_amount) VALUES ('Pet', 'Oneplan', 'pets', 300, 20000)");
  struct Case {
    const char* filter;
    std::vector<std::string> names;
    Json totals;
  };
  // For "all", monthly is 2500 + 0 + 300 = 2800 and annual is 12 times that; the 1200 typed as Old
  // Mutual's annual premium is not counted. Cover is 500000 + 1000000 + 20000. One policy expires
  // soon, Discovery in 19 days, since Old Mutual is already past its expiry.
  Case cases[] = {
      {"all",
       {"Old Mutual", "Discovery", "Pet"},
       {{"monthly", 2800.0},
        {"annual", 33600.0},
        {"coverage", 1520000.0},
        {"expiringSoon", 1},
        {"count", 3}}},
      {"life",
       {"Old Mutual"},
       {{"monthly", 0.0},
        {"annual", 0.0},
        {"coverage", 1000000.0},
        {"expiringSoon", 0},
        {"count", 1}}},
      // A stored type outside the five shows, and filters, as Other.
      {"other",
       {"Pet"},
       {{"monthly", 300.0},
        {"annual", 3600.0},
        {"coverage", 20000.0},
        {"expiringSoon", 0},
        {"count", 1}}},
      {"vehicle",
       {},
       {{"monthly", 0.0},
        {"annual", 0.0},
        {"coverage", nullptr},
        {"expiringSoon", 0},
        {"count", 0}}},
  };
  for (const Case& c : cases) {
    Json answer = call("insurance_overview", {{"filter", c.filter}});
    EXPECT_EQ(names(answer["rows"]), c.names) << c.filter;
    EXPECT_EQ(answer["totals"], c.totals) << c.filter;
    // Holds for "vehicle" too, where no row is shown: the flag tells an empty filter from an empty
    // page.
    EXPECT_EQ(answer["anyRows"], true);
  }
}

TEST_F(InsurancePage, TheChecksInOrder) {
  struct Case {
    Json change;
    const char* message;
  };
  // Where a case has two bad fields, the expected message names the one checked first, which fixes
  // the order name, provider, monthly, annual, coverage.
  Case cases[] = {
      {{{"name", " "}, {"provider", ""}}, "Name is required"},
      {{{"provider", " "}, {"monthlyPremium", "x"}}, "Provider is required"},
      {{{"monthlyPremium", "-1"}, {"annualPremium", "x"}}, "Enter a valid monthly premium"},
      {{{"monthlyPremium", "Infinity"}}, "Enter a valid monthly premium"},
      {{{"annualPremium", "."}, {"coverageAmount", "x"}}, "Enter a valid annual premium"},
      {{{"annualPremium", "1e400"}}, "Enter a valid annual premium"},
      {{{"coverageAmount", "-10"}}, "Enter a valid coverage amount"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(policy(c.change), (Json{{"checkMessage", c.message}, {"id", nullptr}}))
        << c.change.dump();
  // A save that answers with a check message must have written nothing.
  EXPECT_EQ(select("SELECT COUNT(*) FROM insurance_policies"), SqlValue(std::int64_t{0}));

  // An asset deleted while the dialog was open is refused by name, never stored as no link.
  EXPECT_EQ(refusal("save_policy", {{"name", "A"}, {"provider", "B"}, {"assetId", 5}}),
            "This asset no longer exists.");
  // Shows how typed text is stored: names lose their outer blanks, an empty monthly premium
  // becomes 0, and an empty policy number becomes null.
  Json saved = policy({{"name", " Discovery "}, {"monthlyPremium", ""}, {"policyNumber", ""}});
  ASSERT_EQ(saved["checkMessage"], nullptr);
  Json row = rows()[0];
  EXPECT_EQ(row["name"], "Discovery");
  EXPECT_EQ(row["monthly_premium"], 0.0);
  EXPECT_EQ(row["policy_number"], nullptr);
  EXPECT_EQ(row["annual_premium"], nullptr);
  EXPECT_EQ(row["asset_id"], nullptr);
  // Taken before the rename, so the first save below matches the stored row and the later one no
  // longer does.
  Json edit = shown(records::policy, saved["id"]);
  edit.update({{"name", "Renamed"}, {"provider", "Discovery Health"}});
  EXPECT_EQ(policy(edit)["id"], saved["id"]);
  EXPECT_EQ(rows()[0]["name"], "Renamed");
  EXPECT_EQ(refusal("save_policy", {{"id", 99}, {"version", 1}, {"name", "A"}, {"provider", "B"}}),
            "This policy no longer exists.");
  // The edit is now out of date and also names an absent asset. The answer is about the change,
  // because the shown record is checked before the reference.
  edit["assetId"] = 5;
  EXPECT_EQ(refusal("save_policy", edit), "This policy was changed; the list is refreshed.");
  EXPECT_EQ(refusal("save_policy", {{"name", "A"}, {"provider", "B"}, {"policyType", "pets"}}),
            "Unknown policy type: pets");
}

}  // namespace
}  // namespace quor
