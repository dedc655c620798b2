/*
 * Calls the reference list rules by command name with JSON arguments and checks the JSON that
 * comes back.
 */
#include "core/reference/reference_list_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using ReferenceListCommands = testing::DataCommandsTest<add_reference_list_commands>;

TEST_F(ReferenceListCommands, ReferenceListsAnswerWithoutTheStore) {
  // "uber" alone means Transport; Food wins because its phrase "uber eats" is tried earlier.
  EXPECT_EQ(call("suggest_category", {{"description", "Uber Eats order"}}), "Food");
  EXPECT_EQ(call("suggest_category", {{"description", "Taxi to airport"}}), "Transport");
  EXPECT_EQ(call("suggest_category", {{"description", "   "}}), nullptr);
  EXPECT_EQ(call("detect_atm_or_fee", {{"description", "Physio treatment"}}),
            Json::parse(R"({"isAtm": false, "isFee": false})"));
  // A column's values may carry nulls; they count as empty names.
  Json merged = call("merge_categories", {{"listA", {"zeta"}}, {"listB", {nullptr, "Beta"}}});
  // The 20 built-in categories plus "Beta" and "zeta", the null being dropped. The extras are
  // sorted by bytes, so the capital B comes first, at index 20.
  EXPECT_EQ(merged.size(), 22u);
  EXPECT_EQ(merged[20], "Beta");
  EXPECT_EQ(call("merge_purposes", {{"customPurposes", {"Holiday"}}}).back(),
            Json::parse(R"({"value": "Holiday", "label": "Holiday"})"));
  EXPECT_EQ(call("counts_as_spending",
                 {{"transaction", {{"type", "expense"}, {"is_atm", true}, {"amount", -5}}}}),
            false);
  EXPECT_EQ(call("title_case", {{"text", "  pICK   n  PAY "}}), "Pick N Pay");
}

}  // namespace
}  // namespace quor
