/*
 * Calls the feed command through the data fixture and checks the JSON fields of the one item that
 * a freshly seeded database yields.
 */
#include "core/activity/activity_feed_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using ActivityFeedCommands = testing::DataCommandsTest<add_activity_feed_commands>;

TEST_F(ActivityFeedCommands, ActivityItemsAsRecords) {
  Json feed = call("build_activity_feed");
  ASSERT_EQ(feed.size(), 1u);  // the seeded card
  // Cards are offset by 400000, so the seeded card with id 1 becomes -(400000 + 1).
  EXPECT_EQ(feed[0]["id"], -400001);
  EXPECT_EQ(feed[0]["type"], "card");
  EXPECT_EQ(feed[0]["description"], "Card opened: Main Account");
  EXPECT_EQ(feed[0]["icon"], "card");
  EXPECT_EQ(feed[0]["date"].get<std::string>().size(), 10u);
}

}  // namespace
}  // namespace quor
