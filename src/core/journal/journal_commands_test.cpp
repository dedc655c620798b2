/*
 * Creates an entry through the JSON commands without a reminder flag and checks that the list
 * command reports it as 0.
 */
#include "core/journal/journal_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using JournalCommands = testing::DataCommandsTest<add_journal_commands>;

TEST_F(JournalCommands, LeftOutTakesTheDefault) {
  call("create_journal_entry", {{"date", "2025-03-01"}, {"title", "T"}, {"content", "C"}});
  EXPECT_EQ(call("list_journal_entries")[0]["reminder_enabled"], 0);
}

}  // namespace
}  // namespace quor
