/*
 * Runs the pipe against a real dispatcher with one permitted command and compares everything
 * written with the answers expected.
 */
#include "host/test_hooks/command_pipe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace quor {
namespace {

TEST(CommandPipe, EachLineIsACallOfWindowMainAnsweredOnItsOwnLine) {
  PermissionTable permissions({"plugin:demo|echo"});
  CommandRegistry registry;
  CommandSet demo("demo");
  demo.add("echo", Access::read, [](const Invocation& call) -> Answer {
    return Json(call.args.required<std::string>("text"));
  });
  registry.add(std::move(demo));
  Dispatcher dispatcher(permissions, registry);

  int input[2];
  ASSERT_EQ(pipe(input), 0);
  std::FILE* output = std::tmpfile();
  {
    // The end of this block destroys the pipe, which waits for the calls, so the file is complete
    // before it is read.
    CommandPipe commands(dispatcher, input[0], output);
    // Four lines give three calls: the blank one is skipped, the echo without arguments gets {}
    // and so lacks its key, and the exit command is refused because only echo is permitted.
    std::string lines =
        "plugin:demo|echo {\"text\":\"hi\"}\n\nplugin:demo|echo\nplugin:process|exit {}\n";
    ASSERT_EQ(write(input[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    close(input[1]);
  }
  close(input[0]);

  std::rewind(output);
  std::vector<std::string> answers;
  char line[256];
  while (std::fgets(line, sizeof line, output)) answers.emplace_back(line);
  std::fclose(output);
  std::sort(answers.begin(), answers.end());  // the calls run side by side
  EXPECT_EQ(answers,
            (std::vector<std::string>{
                "plugin:demo|echo 200 \"hi\"\n",
                "plugin:demo|echo 400 command plugin:demo|echo missing required key text\n",
                "plugin:process|exit 400 Command plugin:process|exit not allowed by ACL\n",
            }));
}

}  // namespace
}  // namespace quor
