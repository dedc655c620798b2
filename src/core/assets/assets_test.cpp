/*
 * Checks how an asset, its value history, its repairs and the policies linked to it change
 * together in the store. The tests build assets from one sample car, whose value is marked known
 * or not, and then read the lists back to see what each write left behind. They cover creation
 * with and without a first value point, a failed write, a value set later, the order of both
 * lists, and what a deletion takes along or merely unlinks.
 */
#include "core/assets/assets.h"

#include "core/assets/insurance_policies.h"
#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using testing::refusal_of;

// Differs from the car's purchase date, so a history point dated 2023-04-01 shows that the
// purchase date was used and not today.
constexpr CivilDate kToday{2026, 3, 10};

class Assets : public testing::DatabaseTest {
 protected:
  static AssetFields car(bool value_known) {
    AssetFields a;
    a.name = "Car";
    a.category = "depreciating";
    a.asset_type = "Vehicle";
    a.purchase_price = 250000;
    a.purchase_date = "2023-04-01";
    a.current_value = 180000;
    a.value_known = value_known;
    return a;
  }
};

TEST_F(Assets, AKnownValueStartsTheHistoryOnThePurchaseDate) {
  std::int64_t known = create_asset(db, car(true), kToday).last_insert_id;
  std::int64_t unknown = create_asset(db, car(false), kToday).last_insert_id;
  std::vector<AssetValuePoint> history = list_asset_value_history(db, known);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].value, 180000);
  EXPECT_EQ(history[0].recorded_date, "2023-04-01");
  EXPECT_TRUE(list_asset_value_history(db, unknown).empty());
  for (const Asset& asset : list_assets(db)) EXPECT_EQ(asset.fields.value_known, asset.id == known);
}

TEST_F(Assets, NoAssetWithoutItsFirstValuePoint) {
  // Makes the insert of the first value point fail after the call has begun. The asset must then
  // be gone too, which holds only if both rows are written as one unit.
  fail_writes("asset_value_history", "INSERT", "1");
  EXPECT_EQ(refusal_of([&] { create_asset(db, car(true), kToday); }),
            "error returned from database: (code: 1811) refused");
  EXPECT_TRUE(list_assets(db).empty());
}

TEST_F(Assets, SettingTheValueMakesItKnown) {
  std::int64_t id = create_asset(db, car(false), kToday).last_insert_id;
  set_asset_current_value(db, {id, 1}, 99000);
  Asset asset = list_assets(db).at(0);
  EXPECT_TRUE(asset.fields.value_known);
  EXPECT_EQ(asset.fields.current_value, 99000);
  // Setting the value changes the asset alone: an asset created without a history point still has
  // none.
  EXPECT_TRUE(list_asset_value_history(db, id).empty());
}

TEST_F(Assets, HistoryOldestFirstRepairsLatestFirst) {
  std::int64_t id = create_asset(db, car(true), kToday).last_insert_id;
  add_asset_value_history(db, id, 150000, "2025-01-01");
  // Entered after the 2025 point but dated before it, so a list in order of entry would fail the
  // check below.
  add_asset_value_history(db, id, 170000, "2024-01-01");
  std::vector<std::string> dates;
  for (const AssetValuePoint& p : list_asset_value_history(db, id))
    dates.push_back(p.recorded_date);
  EXPECT_EQ(dates, (std::vector<std::string>{"2023-04-01", "2024-01-01", "2025-01-01"}));

  add_asset_repair(db, id, "2024-05-01", "Tyres", 4000, "Tiger Wheel");
  add_asset_repair(db, id, "2025-02-01", "Service", 3000, std::nullopt);
  std::vector<AssetRepair> repairs = list_asset_repairs(db, id);
  ASSERT_EQ(repairs.size(), 2u);
  EXPECT_EQ(repairs[0].description, "Service");
  EXPECT_EQ(repairs[0].shop, std::nullopt);
  EXPECT_EQ(repairs[1].shop, "Tiger Wheel");
}

TEST_F(Assets, DeletingTakesHistoryAndRepairsAndUnlinksPolicies) {
  std::int64_t id = create_asset(db, car(true), kToday).last_insert_id;
  add_asset_repair(db, id, "2024-05-01", "Tyres", 4000, std::nullopt);
  InsurancePolicyFields policy;
  policy.name = "Car cover";
  policy.provider = "Insurer";
  policy.asset_id = id;
  create_insurance_policy(db, policy);
  // The count covers the asset's own row, not the history and repair rows that go with it.
  EXPECT_EQ(delete_asset(db, {id, 1}).rows_affected, 1);
  EXPECT_TRUE(list_asset_value_history(db, id).empty());
  EXPECT_TRUE(list_asset_repairs(db, id).empty());
  std::vector<InsurancePolicy> policies = list_insurance_policies(db);
  ASSERT_EQ(policies.size(), 1u);
  EXPECT_EQ(policies[0].fields.asset_id, std::nullopt);
  // A page that showed the policy linked acts on it no longer.
  EXPECT_EQ(policies[0].version, 2);
}

}  // namespace
}  // namespace quor
