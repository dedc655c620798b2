/*
 * Creates the same asset twice through the data commands, first without valueKnown and then with
 * it null, and tells from the length of each value history whether the value was taken as known.
 */
#include "core/assets/asset_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using AssetCommands = testing::DataCommandsTest<add_asset_and_policy_commands>;

TEST_F(AssetCommands, LeftOutTakesTheDefaultNullStaysNull) {
  Json asset = {
      {"name", "Laptop"},       {"category", "depreciating"},   {"assetType", "Electronics"},
      {"purchasePrice", 20000}, {"purchaseDate", "2024-06-01"}, {"currentValue", 15000}};
  call("create_asset", asset);  // valueKnown left out: true, so a first value point
  asset["valueKnown"] = nullptr;
  call("create_asset", asset);
  Json assets = call("list_assets");
  ASSERT_EQ(assets.size(), 2u);
  // The ids 1 and 2 follow the order of the two create calls above.
  EXPECT_EQ(call("list_asset_value_history", {{"assetId", 1}}).size(), 1u);
  EXPECT_EQ(call("list_asset_value_history", {{"assetId", 2}}).size(), 0u);
}

}  // namespace
}  // namespace quor
