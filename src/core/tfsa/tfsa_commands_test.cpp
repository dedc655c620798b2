/*
 * Checks through the commands that a description left out and one sent as null are stored
 * differently.
 */
#include "core/tfsa/tfsa_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using TfsaCommands = testing::DataCommandsTest<add_tfsa_contribution_commands>;

TEST_F(TfsaCommands, LeftOutTakesTheDefaultNullStaysNull) {
  call("add_tfsa_contribution", {{"date", "2025-03-01"}, {"amount", 100}});
  call("add_tfsa_contribution",
       {{"date", "2025-03-02"}, {"amount", 100}, {"description", nullptr}});
  // The list is latest first, so index 0 is the 2 March row sent with null and index 1 the 1 March
  // row that left the field out.
  Json contributions = call("list_tfsa_contributions");
  EXPECT_EQ(contributions[0]["description"], nullptr);
  EXPECT_EQ(contributions[1]["description"], "");
}

}  // namespace
}  // namespace quor
