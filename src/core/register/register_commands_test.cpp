/*
 * Runs the register's commands on JSON shaped as the page sends it, checking answers and the exact
 * refusal texts.
 */
#include "core/register/register_commands.h"

#include "core/ledger/ledger_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// The ledger's commands are registered too, because the test creates its rows through
// add_transaction.
class RegisterCommands
    : public testing::DataCommandsTest<add_ledger_commands, add_register_commands> {};

TEST_F(RegisterCommands, FiltersArriveAsThePageSendsThemAndPagesStayBounded) {
  for (const char* date : {"2025-03-01", "2025-03-02"})
    call("add_transaction", {{"date", date},
                             {"description", "Spar"},
                             {"amount", -10},
                             {"type", "expense"},
                             {"accountId", 1}});
  // Nulls and the empty "from" narrow nothing, and the row of 1 March meets the other conditions,
  // so the search alone, with its leading blank, brings the count to 0.
  const Json filter = {{"accountId", 1},     {"segment", nullptr}, {"category", nullptr},
                       {"store", nullptr},   {"type", "expense"},  {"from", ""},
                       {"to", "2025-03-01"}, {"search", " spar"}};
  EXPECT_EQ(call("register_totals", {{"filter", {{"search", "spar"}}}}),
            Json::parse(R"({"matching":2,"total":-20.0,"all":2})"));
  EXPECT_EQ(call("register_totals", {{"filter", filter}})["matching"], 0);  // " spar" as typed
  // The "to" day itself is kept, so one of the two rows remains.
  Json page = call("register_page", {{"filter", {{"to", "2025-03-01"}}}, {"limit", 50}});
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]["date"], "2025-03-01");
  EXPECT_EQ(page[0]["has_documents"], false);

  EXPECT_EQ(refusal("register_page", {{"limit", 100000}}),
            "invalid args `limit` for command `plugin:data|register_page`: expected 1 to 200 rows");
  // Well formed but not a real day, so the check covers the calendar as well as the pattern.
  EXPECT_EQ(refusal("register_totals", {{"filter", {{"from", "2025-02-30"}}}}),
            "From must be a date written YYYY-MM-DD, not \"2025-02-30\"");
}

}  // namespace
}  // namespace quor
