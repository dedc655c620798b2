/*
 * Runs the preset commands through the command layer to check the refusal text for a malformed
 * list and the JSON that a saved list comes back as.
 */
#include "core/distribution/preset_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using PresetCommands = testing::DataCommandsTest<add_preset_commands>;

TEST_F(PresetCommands, PresetsKeepTheirJson) {
  EXPECT_EQ(refusal("create_windfall_preset",
                    {{"name", "Bonus"}, {"allocations", Json::parse(R"([{"accountId": "1"}])")}}),
            "invalid args `allocations` for command `plugin:data|create_windfall_preset`: expected "
            "a list of {accountId, percent}");
  call("create_windfall_preset",
       {{"name", "Bonus"}, {"allocations", Json::parse(R"([{"accountId": 1, "percent": 100}])")}});
  // The listed values are built from doubles, and Json compares numbers by value, so 1.0 matches
  // 1.
  EXPECT_EQ(call("list_windfall_presets")[0]["allocations"],
            Json::parse(R"([{"accountId": 1, "percent": 100}])"));
}

}  // namespace
}  // namespace quor
