/*
 * Runs the window commands directly, with no dispatcher, on a RememberedWindow whose state shows
 * what each call did.
 */
#include "host/window/window_commands.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(WindowCommands, FullScreenOfMainOnly) {
  RememberedWindow window;
  CommandSet set = window_commands(window);
  auto call = [&](const std::string& name, Json args) {
    return std::get<Json>(set.find(name)->run({Args("plugin:window|" + name, args), {}, {}}));
  };
  EXPECT_EQ(call("is_fullscreen", {{"label", "main"}}), false);
  EXPECT_EQ(call("set_fullscreen", {{"label", "main"}, {"value", true}}), nullptr);
  EXPECT_EQ(call("is_fullscreen", {{"label", "main"}}), true);
  // The inner catch checks the text and rethrows, so that EXPECT_THROW still sees the exception's
  // type.
  EXPECT_THROW(
      {
        try {
          call("set_fullscreen", {{"label", "settings"}, {"value", false}});
        } catch (const CommandError& e) {
          EXPECT_STREQ(e.what(), "window not found");
          throw;
        }
      },
      CommandError);
  // Still true, so the refused call did not reach the window.
  EXPECT_EQ(call("is_fullscreen", {{"label", "main"}}), true);
}

}  // namespace
}  // namespace quor
