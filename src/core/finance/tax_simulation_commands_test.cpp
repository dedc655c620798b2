/*
 * Runs the commands through the shared data fixture, saving one simulation and listing it again to
 * check the stored JSON text.
 */
#include "core/finance/tax_simulation_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using TaxSimulationCommands = testing::DataCommandsTest<add_tax_simulation_commands>;

TEST_F(TaxSimulationCommands, SimulationsKeepTheirJson) {
  Json input = Json::parse(R"({"salary": 50000, "age": 40})");
  call("save_tax_simulation",
       {{"label", "Now"}, {"taxYear", "2025/2026"}, {"input", input}, {"result", {1, 2}}});
  Json saved = call("list_tax_simulations")[0];
  // The listed value is a string: the fields keep the order they were given in, and the spaces are
  // gone.
  EXPECT_EQ(saved["input_json"], R"({"salary":50000,"age":40})");
  EXPECT_EQ(saved["result_json"], "[1,2]");
}

}  // namespace
}  // namespace quor
