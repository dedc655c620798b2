/*
 * Pins the fixed configuration record, the list of granted commands and a few pixels of the window
 * icon. The tests build what they check through build_context, granted_commands or
 * draw_window_icon, so they share no state and can run in any order. Expected values are written
 * out by hand, which means a deliberate change to the configuration has to be repeated here.
 */
#include "config/application_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quor::config {
namespace {

TEST(ApplicationRecord, WindowMainOpensMaximizedOverACentredRestoredSize) {
  ApplicationRecord record = build_context();
  ASSERT_EQ(record.windows.size(), 1u);
  const WindowRecord& main = record.windows.front();
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.title, "QUOR");
  EXPECT_EQ(main.width, 1440);
  EXPECT_EQ(main.height, 900);
  EXPECT_TRUE(main.centred);
  EXPECT_TRUE(main.maximized);
  EXPECT_FALSE(main.zoom_keys);
  EXPECT_EQ(record.identity.identifier, "com.quor.desktop");
  // The record takes its version from QUOR_VERSION, so raising that value fails this line until
  // the text here follows.
  EXPECT_EQ(record.identity.version, "0.1.0");
  EXPECT_EQ(record.sql_preload, std::vector<std::string>{"sqlite:ploverbook.db"});
}

TEST(ApplicationRecord, ProductionPolicyAllowsNoInlineScriptOrEval) {
  // The loop binds to a member of the temporary record, which keeps the whole record alive until
  // the loop ends.
  for (const PolicyDirective& directive : build_context().production_policy) {
    if (directive.name != "script-src") continue;
    for (const char* refused : {"'unsafe-inline'", "'unsafe-eval'"})
      EXPECT_EQ(std::count(directive.sources.begin(), directive.sources.end(), refused), 0);
    return;
  }
  // Reached when no directive had the name, so a policy that lost its script-src fails instead of
  // passing unchecked.
  FAIL() << "no script-src";
}

// Receipts are read by the core: no page needs WebAssembly or a script or worker from a blob.
TEST(ApplicationRecord, ProductionPolicyRunsOnlyThePagesOwnScripts) {
  int checked = 0;
  for (const PolicyDirective& directive : build_context().production_policy) {
    if (directive.name != "script-src" && directive.name != "worker-src") continue;
    EXPECT_EQ(directive.sources, std::vector<std::string>{"'self'"}) << directive.name;
    ++checked;
  }
  // Both directives must have been met; without the count, a policy lacking either one would pass
  // with nothing compared.
  EXPECT_EQ(checked, 2);
}

// The rate request leaves from the core, so no page may reach any origin but its own.
TEST(ApplicationRecord, PagesConnectOnlyToTheirOwnOriginWhileTheCoreAsksTheRateService) {
  ApplicationRecord record = build_context();
  EXPECT_EQ(record.exchange_rate_service, "https://api.exchangerate-api.com");
  for (const PolicyDirective& directive : record.production_policy) {
    if (directive.name == "connect-src") {
      EXPECT_EQ(directive.sources, std::vector<std::string>{"'self'"});
    }
  }
}

TEST(ApplicationRecord, GrantsTheHostSetsWithoutDuplicates) {
  std::vector<std::string> granted = granted_commands();
  // A set drops repeats, so equal sizes mean no command is listed twice.
  std::set<std::string> unique(granted.begin(), granted.end());
  EXPECT_EQ(unique.size(), granted.size());
  for (const char* name :
       {"plugin:sql|load", "plugin:window|set_fullscreen", "plugin:app|version", "plugin:tray|new"})
    EXPECT_TRUE(unique.count(name)) << name;
  for (const char* name : {"plugin:process|exit", "plugin:window|set_title", "plugin:fs|rename",
                           "plugin:dialog|confirm"})
    EXPECT_FALSE(unique.count(name)) << name;
}

TEST(WindowIcon, DarkRoundedSquareWithTransparentCorners) {
  WindowIcon icon = draw_window_icon();
  EXPECT_EQ(icon.size(), 4096u);
  EXPECT_EQ(icon[3], 0) << "the top-left corner is rounded off";
  // Row 16, column 2 starts at byte (16 * 32 + 2) * 4 = 2056, inside the square but clear of the
  // strokes, so plain background is expected.
  std::size_t centre_left = (16 * kIconSize + 2) * 4;
  EXPECT_EQ(icon[centre_left], 0x0e);
  EXPECT_EQ(icon[centre_left + 3], 255);
}

}  // namespace
}  // namespace quor::config
