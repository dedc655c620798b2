/*
 * Exercises the dispatcher's synchronous path: a call goes in by command name, and the status,
 * content type and body are compared. The fixture sets up the grants and one command set, and each
 * test gets a fresh dispatcher, so closing it in one test does not affect another. The last test
 * checks the program's configured grants on their own.
 */
#include "host/dispatcher.h"

#include "config/application_record.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  // secret is left out of the grants and tray|new is never registered, so each of the first two
  // checks has a command that fails it. The dispatcher refers to the registry rather than copying
  // it, so adding the set afterwards works.
  DispatcherTest()
      : permissions_({"plugin:demo|echo", "plugin:demo|bytes", "plugin:tray|new"}),
        dispatcher_(permissions_, registry_) {
    CommandSet demo("demo");
    demo.add("echo", Access::read, [](const Invocation& call) -> Answer {
      return Json{{"text", call.args.required<std::string>("text")},
                  {"count", call.args.value_or<int>("count", 1)}};
    });
    demo.add("bytes", Access::read, [](const Invocation& call) -> Answer { return call.body; });
    demo.add("secret", Access::read, [](const Invocation&) -> Answer { return Json("no"); });
    registry_.add(std::move(demo));
  }

  // The default caller is the one that may be granted anything; tests of the permission check pass
  // their own.
  CallOutcome call(const std::string& command, std::string body, Caller caller = {"main", true}) {
    return dispatcher_.dispatch(command, caller, std::move(body), {});
  }

  PermissionTable permissions_;
  CommandRegistry registry_;
  // Declared last because it holds references to the two members above.
  Dispatcher dispatcher_;
};

// Follows one call further at each step: no grant, no such command, a missing argument, then an
// argument of the wrong type. The last case supplies a valid text so that count is the one
// refused.
TEST_F(DispatcherTest, RefusalTextsInTheirOrder) {
  struct Case {
    const char* command;
    const char* body;
    const char* text;
  } cases[] = {
      {"plugin:demo|secret", "{}", "Command plugin:demo|secret not allowed by ACL"},
      {"plugin:nothing|here", "{}", "Command plugin:nothing|here not allowed by ACL"},
      {"plugin:tray|new", "{}", "Command plugin:tray|new not found"},
      {"plugin:demo|echo", "{}", "command plugin:demo|echo missing required key text"},
      {"plugin:demo|echo", R"({"text":null})",
       "command plugin:demo|echo missing required key text"},
      {"plugin:demo|echo", R"({"text":5})",
       "invalid args `text` for command `plugin:demo|echo`: expected a string, found number"},
      {"plugin:demo|echo", R"({"text":"a","count":true})",
       "invalid args `count` for command `plugin:demo|echo`: expected an integer, found boolean"},
  };
  for (const Case& c : cases) {
    CallOutcome outcome = call(c.command, c.body);
    EXPECT_EQ(outcome.status, 400) << c.command;
    EXPECT_EQ(outcome.content_type, "text/plain; charset=utf-8");
    EXPECT_EQ(outcome.body, c.text);
  }
}

TEST_F(DispatcherTest, AnswersJsonAndRawBytes) {
  CallOutcome json = call("plugin:demo|echo", R"({"text":"hi"})");
  EXPECT_EQ(json.status, 200);
  EXPECT_EQ(json.content_type, "application/json");
  // Parsing first keeps the check independent of key order and spacing; count shows the default of
  // 1.
  EXPECT_EQ(Json::parse(json.body), (Json{{"text", "hi"}, {"count", 1}}));

  // The header is needed for the body to count as bytes, and the helper sends none. The type of
  // the handler's answer shows in the returned content type.
  CallOutcome bytes = dispatcher_.dispatch("plugin:demo|bytes", {"main", true}, "\x01\x02",
                                           {{"content-type", "application/octet-stream"}});
  EXPECT_EQ(bytes.status, 200);
  EXPECT_EQ(bytes.content_type, "application/octet-stream");
  EXPECT_EQ(bytes.body, "\x01\x02");
}

TEST_F(DispatcherTest, OnlyWindowMainOnTheAppOriginIsGranted) {
  EXPECT_EQ(call("plugin:demo|echo", R"({"text":"x"})", {"other", true}).status, 400);
  EXPECT_EQ(call("plugin:demo|echo", R"({"text":"x"})", {"main", false}).body,
            "Command plugin:demo|echo not allowed by ACL");
}

TEST_F(DispatcherTest, NoCallsAfterClosing) {
  // Nothing is running, so this returns without waiting and leaves the dispatcher closed. The call
  // after it is granted and well formed, so closing alone explains the refusal.
  dispatcher_.close_and_wait();
  EXPECT_EQ(call("plugin:demo|echo", R"({"text":"x"})").body, "QUOR is closing");
}

TEST(PermissionTable, TheProgramsGrants) {
  PermissionTable table(config::granted_commands());
  struct Case {
    const char* command;
    bool allowed;
  } cases[] = {
      {"plugin:process|exit", false},         {"plugin:process|restart", false},
      {"plugin:window|set_title", false},     {"plugin:window|close", false},
      {"plugin:window|set_fullscreen", true}, {"plugin:window|is_fullscreen", true},
      {"plugin:fs|read_file", true},          {"plugin:fs|rename", false},
      {"plugin:fs|copy_file", false},         {"plugin:dialog|confirm", false},
      {"plugin:dialog|save", true},           {"plugin:sql|select", true},
      {"plugin:app|version", true},           {"plugin:path|join", true},
  };
  // The caller is right in each case, so a false can come only from the command missing in the
  // grants.
  for (const Case& c : cases)
    EXPECT_EQ(table.allows("main", true, c.command), c.allowed) << c.command;
}

}  // namespace
}  // namespace quor
