/*
 * Runs both commands through the command set and join_paths directly, with environment variables
 * set to steer where the data folder lies.
 */
#include "host/path/path_commands.h"

#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// std::get throws when the answer holds something other than Json.
Json call(const std::string& name, Json args) {
  CommandSet set = path_commands();
  return std::get<Json>(set.find(name)->run({Args("plugin:path|" + name, args), {}, {}}));
}

std::string refusal(const std::string& name, Json args) {
  try {
    call(name, std::move(args));
  } catch (const std::exception& e) {
    return e.what();
  }
  // A command that succeeds where a refusal is expected yields this text, so the comparison fails
  // readably.
  return "(no refusal)";
}

TEST(PathCommands, AppDataFolderAndItsDocuments) {
  testing::ScopedEnv data("XDG_DATA_HOME", "/home/u/.local/share");
  Json folder = call("resolve_directory", {{"directory", 14}});
  EXPECT_EQ(folder, "/home/u/.local/share/com.quor.desktop");
  EXPECT_EQ(call("join", {{"paths", {folder, "documents"}}}),
            "/home/u/.local/share/com.quor.desktop/documents");
  EXPECT_EQ(refusal("resolve_directory", {{"directory", 6}}),
            "invalid args `directory` for command `plugin:path|resolve_directory`: no base "
            "folder 6 on this system");

  // Without XDG_DATA_HOME and HOME there is nothing to derive the folder from, and the command
  // reports only "unknown path".
  testing::ScopedEnv no_data("XDG_DATA_HOME", std::nullopt);
  testing::ScopedEnv no_home("HOME", std::nullopt);
  EXPECT_EQ(refusal("resolve_directory", {{"directory", 14}}), "unknown path");
}

TEST(PathCommands, JoinPutsOneSeparatorBetweenParts) {
  struct Case {
    std::vector<std::string> parts;
    std::string joined;
  } cases[] = {
      {{"/a", "b"}, "/a/b"},
      {{"/a/", "/b/"}, "/a/b"},
      {{"/a//", "b", "", "c.txt"}, "/a/b/c.txt"},
      {{"/", "b"}, "/b"},
      {{"/"}, "/"},
      {{"a/", "/"}, "a"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(join_paths(c.parts), c.joined);
  // The number 1 is no text, so one part is collected from a list of two and the whole call is
  // refused.
  EXPECT_EQ(refusal("join", {{"paths", {"a", 1}}}),
            "invalid args `paths` for command `plugin:path|join`: expected a list of texts");
}

}  // namespace
}  // namespace quor
