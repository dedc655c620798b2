/*
 * Runs calls through a real Dispatcher over two small command sets and compares the status,
 * content type and body that come back. The fixture fills the permission table and the registry,
 * and the tests then reach the handlers by command name only, as a page would. Some handlers
 * answer, some throw, and one blocks until the test lets it go, which makes the order of closing
 * and answering observable. The last test needs no dispatcher: it checks the grants the program is
 * configured with.
 */
#include "host/dispatch/dispatcher.h"

#include "config/application_record.h"
#include "core/command/bounded_json.h"
#include "core/sqlite/database_error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <utility>

namespace quor {
namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  // Grants and registered commands differ in two places: secret is registered but not granted, and
  // tray|new is granted but not registered. That lets a test reach the permission refusal and the
  // not-found refusal separately. The dispatcher keeps references, so it sees the sets added in
  // the body although it was constructed before them.
  DispatcherTest()
      : permissions_({"plugin:demo|echo", "plugin:demo|bytes", "plugin:demo|wait",
                      "plugin:demo|odd", "plugin:demo|keep", "plugin:tray|new", "plugin:demo|save",
                      "plugin:demo|load", "plugin:sql|execute"}),
        dispatcher_(permissions_, registry_) {
    CommandSet demo("demo");
    // One required and one optional argument are enough to reach the missing, null, wrong-type and
    // default paths.
    demo.add("echo", Access::read, [](const Invocation& call) -> Answer {
      return Json{{"text", call.args.required<std::string>("text")},
                  {"count", call.args.value_or<int>("count", 1)}};
    });
    demo.add("bytes", Access::read, [](const Invocation& call) -> Answer { return call.body; });
    demo.add("secret", Access::read, [](const Invocation&) -> Answer { return Json("no"); });
    // Blocks the calling thread until the test fulfils release_. A promise gives out its future
    // once, so this command can run only once per test; a second run would throw instead of
    // waiting.
    demo.add("wait", Access::read, [this](const Invocation&) -> Answer {
      release_.get_future().wait();
      return Json("done");
    });
    // An int does not derive from std::exception, so only a catch-all handler can turn it into an
    // answer.
    demo.add("odd", Access::read, [](const Invocation&) -> Answer { throw 42; });
    // SQLite's failure, as the sqlite layer throws it, read from the call's "code".
    auto failing = [](const Invocation& call) -> Answer {
      throw DatabaseError(call.args.required<int>("code"), "SQLite's own words");
    };
    demo.add("save", Access::write, failing);
    demo.add("load", Access::read, failing);
    // Answers with its own arguments, so the whole argument tree passes through the handler and
    // back into text.
    demo.add("keep", Access::read,
             [](const Invocation& call) -> Answer { return call.args.json(); });
    registry_.add(std::move(demo));
    CommandSet sql("sql");
    sql.add("execute", Access::write, failing);
    registry_.add(std::move(sql));
  }

  // Sends no headers, so the body is taken as JSON arguments. A raw-body call has to go to
  // dispatch directly.
  CallOutcome call(const std::string& command, std::string body, Caller caller = {"main", true}) {
    return dispatcher_.dispatch(command, caller, std::move(body), {});
  }

  std::promise<void> release_;
  // These two must stay declared before dispatcher_: members are built in this order and destroyed
  // in reverse, so the references the dispatcher holds are valid for its whole life.
  PermissionTable permissions_;
  CommandRegistry registry_;
  Dispatcher dispatcher_;
};

// Each case passes the checks before the one it names. secret exists, yet gets the same permission
// text as a command that does not exist, so that answer does not reveal what is registered. A null
// text counts as missing, while 5 is present but of the wrong type; count is reached only once
// text is valid.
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

// The user reads the program's words: only the sql set, whose callers write SQL, passes
// SQLite's text on.
TEST_F(DispatcherTest, ADatabaseFailureOutsideTheSqlSetIsAPlainSentence) {
  // The same handler throws in each case, so the differences come from the code, the set and the
  // access kind: save is a write and reads "could not be saved", load is a read and reads "could
  // not be read". 787 and 2067 are SQLite extended codes with the same low byte (3 * 256 + 19 and
  // 8 * 256 + 19) but different sentences, so the code must arrive whole.
  struct Case {
    const char* command;
    int code;
    const char* text;
  } cases[] = {
      {"plugin:demo|save", 787,
       "This could not be saved: a card, asset or other record it refers to no longer exists."},
      {"plugin:demo|save", 2067, "This could not be saved: the same record exists already."},
      {"plugin:demo|save", 20, "This could not be saved: a value is missing or of the wrong kind."},
      {"plugin:demo|save", 5,
       "This could not be saved: another program is writing to the data file. Try again in a "
       "moment."},
      {"plugin:demo|save", 13, "This could not be saved: the disk is full."},
      {"plugin:demo|save", 1, "This could not be saved: the data file refused it."},
      {"plugin:demo|load", 11, "The data could not be read: the data file is damaged."},
      {"plugin:sql|execute", 787, "error returned from database: (code: 787) SQLite's own words"},
  };
  for (const Case& c : cases) {
    CallOutcome outcome = call(c.command, Json{{"code", c.code}}.dump());
    EXPECT_EQ(outcome.status, 400);
    EXPECT_EQ(outcome.body, c.text) << c.command << " " << c.code;
  }
}

// Arguments nested as deep as allowed are copied and answered; one level more is refused before
// anything copies them (about 100 000 levels ended the process on a copy's recursion).
TEST_F(DispatcherTest, RefusesArgumentsNestedPastTheBound) {
  // The object is one level and the arrays are the rest: 3 gives {"x":[[]]}. levels must be at
  // least 1, since a negative count would turn into a huge string length.
  auto nested_args = [](int levels) {
    return "{\"x\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  // The text has no spaces, so a compact dump of the answer must equal it character for character.
  CallOutcome at_bound = call("plugin:demo|keep", nested_args(kMaxJsonDepth));
  EXPECT_EQ(at_bound.status, 200);
  EXPECT_EQ(at_bound.body, nested_args(kMaxJsonDepth));
  // One level past the bound tests the limit itself; 100000 tests that the refusal does not depend
  // on recursion that deep succeeding.
  for (int levels : {kMaxJsonDepth + 1, 100000}) {
    CallOutcome past = call("plugin:demo|keep", nested_args(levels));
    EXPECT_EQ(past.status, 400);
    EXPECT_EQ(past.body,
              "invalid args `body` for command `plugin:demo|keep`: nested deeper than 256 levels");
  }
}

TEST_F(DispatcherTest, AnswersJsonAndRawBytes) {
  CallOutcome json = call("plugin:demo|echo", R"({"text":"hi"})");
  EXPECT_EQ(json.status, 200);
  EXPECT_EQ(json.content_type, "application/json");
  // Compared as parsed values, so key order and spacing do not matter. count is 1 because the call
  // left it out.
  EXPECT_EQ(Json::parse(json.body), (Json{{"text", "hi"}, {"count", 1}}));

  // Goes to dispatch directly because the content type header is what marks the body as bytes;
  // these two are not valid JSON.
  CallOutcome bytes = dispatcher_.dispatch("plugin:demo|bytes", {"main", true}, "\x01\x02",
                                           {{"content-type", "application/octet-stream"}});
  EXPECT_EQ(bytes.status, 200);
  EXPECT_EQ(bytes.content_type, "application/octet-stream");
  EXPECT_EQ(bytes.body, "\x01\x02");
}

// Label and origin must both be right: the first call has only the origin, the second only the
// label, and the command itself is granted in both.
TEST_F(DispatcherTest, OnlyWindowMainOnTheAppOriginIsGranted) {
  EXPECT_EQ(call("plugin:demo|echo", R"({"text":"x"})", {"other", true}).status, 400);
  EXPECT_EQ(call("plugin:demo|echo", R"({"text":"x"})", {"main", false}).body,
            "Command plugin:demo|echo not allowed by ACL");
}

TEST_F(DispatcherTest, NoCallsAfterClosing) {
  dispatcher_.close_and_wait();
  EXPECT_EQ(call("plugin:demo|echo", R"({"text":"x"})").body, "QUOR is closing");
  std::promise<CallOutcome> refused;
  // A refused detached call must still invoke its callback; otherwise the get() below would block
  // forever.
  dispatcher_.dispatch_detached("plugin:demo|echo", {"main", true}, R"({"text":"x"})", {},
                                [&](CallOutcome outcome) { refused.set_value(outcome); });
  EXPECT_EQ(refused.get_future().get().body, "QUOR is closing");
}

// A detached call counts from the moment it is taken: closing waits until it has answered.
TEST_F(DispatcherTest, ClosingWaitsForADetachedCall) {
  // Set only after close_and_wait() has returned, and read inside the callback. If closing did not
  // wait for the callback, the flag could already be true there. The check holds whichever thread
  // gets ahead, so the test needs no sleeps.
  std::atomic<bool> closed = false;
  std::promise<std::pair<CallOutcome, bool>> answered;
  dispatcher_.dispatch_detached("plugin:demo|wait", {"main", true}, "", {},
                                [&](CallOutcome outcome) {
                                  answered.set_value({outcome, closed.load()});
                                });
  std::thread closer([&] {
    dispatcher_.close_and_wait();
    closed = true;
  });
  // Must come before the wait for the answer: until then the command is blocked, and the closer
  // with it.
  release_.set_value();
  auto [outcome, closed_while_running] = answered.get_future().get();
  // The closer writes to a local variable, and destroying a thread that is still joinable ends the
  // process.
  closer.join();
  EXPECT_EQ(outcome.body, R"("done")");
  EXPECT_FALSE(closed_while_running);
}

// An int carries no message, so the refusal can name only the command. The empty body is no
// obstacle: the call gets as far as the handler.
TEST_F(DispatcherTest, AFailureOfAnyKindIsARefusal) {
  CallOutcome outcome = call("plugin:demo|odd", "");
  EXPECT_EQ(outcome.status, 400);
  EXPECT_EQ(outcome.body, "Command plugin:demo|odd failed");
}

// Grants go by whole command, not by set: dialog|save is allowed while dialog|confirm is not, and
// fs|read_file while fs|rename is not. Label and origin are right throughout, so only the command
// decides.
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
  for (const Case& c : cases)
    EXPECT_EQ(table.allows("main", true, c.command), c.allowed) << c.command;
}

}  // namespace
}  // namespace quor
