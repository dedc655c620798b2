/*
 * Runs the dialog commands through their real command set, with backends that need no window: one
 * scripted, one fed from a queue and one that refuses. The fixture's `call` passes JSON arguments
 * in and gets the JSON answer back, while `refusal` turns a thrown error into text to compare. The
 * file scope belongs to the fixture, so what one call allows is still allowed for later calls in
 * the same test. The default extension rule is also tested directly, without a command.
 */
#include "host/dialog/dialog_commands.h"

#include "core/testing/temp_dir.h"
#include "host/dialog/dialog_queue.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

namespace fs = std::filesystem;

// Answers every dialog as told and keeps the last request of each kind.
class ScriptedDialogs final : public DialogBackend {
 public:
  std::optional<std::vector<fs::path>> open(const OpenRequest& request) override {
    last_open = request;
    return picks;
  }
  std::optional<fs::path> save(const SaveRequest& request) override {
    last_save = request;
    return saved;
  }
  std::optional<size_t> message(const MessageRequest& request) override {
    last_message = request;
    return pressed;
  }

  // Set by a test before its call. Left empty, as they start, they act as a cancelled or dismissed
  // dialog.
  std::optional<std::vector<fs::path>> picks;
  std::optional<fs::path> saved;
  std::optional<size_t> pressed;
  // Copies, because the request is a local of the command and is gone by the time a test looks at
  // it.
  OpenRequest last_open;
  SaveRequest last_save;
  MessageRequest last_message;
};

// GoogleTest builds a new fixture for each test, so no allowed path, queued answer or script
// carries over to the next one.
class DialogCommandsTest : public ::testing::Test {
 protected:
  // The scope is set up with "app" while the picks lie under "home", so a path in "home" is
  // allowed only once a dialog has answered it. Just the folders are created; the files the tests
  // name do not exist on disk.
  DialogCommandsTest() : scope_(root_.path() / "app") {
    fs::create_directories(root_.path() / "home" / "deep");
  }

  // Builds the set anew each time, so anything that lasts between calls lives in `scope_` or the
  // backend. `name` must be a registered command, and its answer must be JSON, since `std::get`
  // throws for raw bytes.
  Json call(DialogBackend& backend, const std::string& name, Json args) {
    CommandSet set = dialog_commands(backend, scope_);
    return std::get<Json>(set.find(name)->run({Args("plugin:dialog|" + name, args), {}, {}}));
  }

  // The fixed text at the end makes a call that wrongly succeeds show up as a failed comparison
  // with the expected refusal.
  std::string refusal(DialogBackend& backend, const std::string& name, Json args) {
    try {
      call(backend, name, std::move(args));
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(no refusal)";
  }

  fs::path home(const std::string& name) const { return root_.path() / "home" / name; }

  // Must stay declared before `scope_`: members are initialized in declaration order, and the
  // scope is built from this folder's path.
  testing::TempDir root_;
  FileScope scope_;
  ScriptedDialogs scripted_;
  DialogQueue queue_;
};

TEST_F(DialogCommandsTest, MessageButtonsAndAnswers) {
  // `pressed` is an index into `labels`, and `answer` is what the page must receive. The first row
  // sends null buttons and expects the default, where label "OK" and answer "Ok" differ.
  struct Case {
    Json buttons;
    std::vector<std::string> labels;
    size_t pressed;
    std::string answer;
  } cases[] = {
      {nullptr, {"OK"}, 0, "Ok"},
      {"OkCancel", {"OK", "Cancel"}, 1, "Cancel"},
      {"YesNo", {"Yes", "No"}, 0, "Yes"},
      {"YesNoCancel", {"Yes", "No", "Cancel"}, 1, "No"},
      {{{"OkCustom", "Got it"}}, {"Got it"}, 0, "Got it"},
      {{{"OkCancelCustom", {"Delete", "Keep"}}}, {"Delete", "Keep"}, 1, "Keep"},
      {{{"YesNoCancelCustom", {"Save", "Discard", "Back"}}},
       {"Save", "Discard", "Back"},
       2,
       "Back"},
  };
  for (const Case& c : cases) {
    scripted_.pressed = c.pressed;
    Json args = {{"message", "Sure?"}, {"buttons", c.buttons}};
    EXPECT_EQ(call(scripted_, "message", args), c.answer) << c.buttons;
    std::vector<std::string> labels;
    for (const MessageButton& button : scripted_.last_message.buttons)
      labels.push_back(button.label);
    EXPECT_EQ(labels, c.labels) << c.buttons;
  }
  // Esc or the close button.
  scripted_.pressed = std::nullopt;
  EXPECT_EQ(call(scripted_, "message", {{"message", "Sure?"}, {"buttons", "YesNo"}}), "Cancel");
}

// Each row fails while the arguments are read, so the backend is not reached. The last one gives
// one label where OkCancelCustom needs two.
TEST_F(DialogCommandsTest, MessageRefusals) {
  struct Case {
    Json args;
    std::string text;
  } cases[] = {
      {Json::object(), "command plugin:dialog|message missing required key message"},
      {{{"message", "m"}, {"kind", "question"}},
       "invalid args `kind` for command `plugin:dialog|message`: expected \"info\", \"warning\" "
       "or \"error\", found \"question\""},
      {{{"message", "m"}, {"buttons", "Maybe"}},
       "invalid args `buttons` for command `plugin:dialog|message`: unknown buttons \"Maybe\""},
      {{{"message", "m"}, {"buttons", {{"OkCancelCustom", {"only one"}}}}},
       "invalid args `buttons` for command `plugin:dialog|message`: expected 2 labels"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(scripted_, "message", c.args), c.text);
}

TEST_F(DialogCommandsTest, OpenOptionsReachTheDialog) {
  Json options = {{"title", "Import statement"},
                  {"filters", {{{"name", "CSV"}, {"extensions", {"csv", "txt"}}}}},
                  {"defaultPath", "/home/u"},
                  {"canCreateDirectories", false}};
  // No picks are scripted, so the dialog counts as cancelled and answers null, but the request it
  // received is still kept for the checks below.
  EXPECT_EQ(call(scripted_, "open", {{"options", options}}), nullptr);
  const OpenRequest& request = scripted_.last_open;
  EXPECT_EQ(request.title, "Import statement");
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].name, "CSV");
  EXPECT_EQ(request.filters[0].extensions, (std::vector<std::string>{"csv", "txt"}));
  EXPECT_EQ(request.default_path, fs::path("/home/u"));
  EXPECT_EQ(request.can_create_directories, false);
  // The page did not send `multiple`, so it must arrive as false.
  EXPECT_FALSE(request.multiple);

  // Here a filter lacks its extensions. The next refusal comes earlier, from the check that
  // `options` is an object at all.
  EXPECT_EQ(refusal(scripted_, "open", {{"options", {{"filters", {{{"name", "CSV"}}}}}}}),
            "invalid args `filters` for command `plugin:dialog|open`: expected a list of {name, "
            "extensions}");
  EXPECT_EQ(refusal(scripted_, "open", {{"options", "csv"}}),
            "invalid args `options` for command `plugin:dialog|open`: expected an object, found "
            "string");
}

// Allowed paths pile up over the steps, so each check that a path is allowed uses one that no
// earlier step had allowed.
TEST_F(DialogCommandsTest, PicksJoinTheScopeAsPicked) {
  scripted_.picks = std::vector<fs::path>{home("a.csv")};
  EXPECT_EQ(call(scripted_, "open", Json::object()), home("a.csv").string());
  EXPECT_TRUE(scope_.allows(home("a.csv")));
  EXPECT_FALSE(scope_.allows(home("b.csv")));

  scripted_.picks = std::vector<fs::path>{home("b.csv"), home("c.csv")};
  EXPECT_EQ(call(scripted_, "open", {{"options", {{"multiple", true}}}}),
            Json::array({home("b.csv").string(), home("c.csv").string()}));
  EXPECT_TRUE(scope_.allows(home("c.csv")));

  // A plain folder pick covers home/d.csv but not home/deep/e.csv. Picking the same folder again
  // with `recursive` then adds the deeper level.
  scripted_.picks = std::vector<fs::path>{root_.path() / "home"};
  call(scripted_, "open", {{"options", {{"directory", true}}}});
  EXPECT_TRUE(scope_.allows(home("d.csv")));
  EXPECT_FALSE(scope_.allows(home("deep") / "e.csv"));
  call(scripted_, "open", {{"options", {{"directory", true}, {"recursive", true}}}});
  EXPECT_TRUE(scope_.allows(home("deep") / "e.csv"));

  // This file lies beside "home", so the folder picks above do not cover it already. Its neighbour
  // other.quor shows that a save allows the one file and not its folder.
  scripted_.saved = root_.path() / "backup.quor";
  EXPECT_EQ(call(scripted_, "save", Json::object()), scripted_.saved->string());
  EXPECT_TRUE(scope_.allows(root_.path() / "backup.quor"));
  EXPECT_FALSE(scope_.allows(root_.path() / "other.quor"));
}

TEST_F(DialogCommandsTest, CancelledDialogsAnswerNullAndAddNothing) {
  // Even with `multiple` set, a cancel answers null and not an empty array.
  EXPECT_EQ(call(scripted_, "open", {{"options", {{"multiple", true}}}}), nullptr);
  EXPECT_EQ(call(scripted_, "save", Json::object()), nullptr);
  // A queued null takes the same way through the other backend.
  queue_.push(DialogQueue::Kind::open, nullptr);
  EXPECT_EQ(call(queue_, "open", Json::object()), nullptr);
  EXPECT_FALSE(scope_.allows(home("a.csv")));
}

TEST(DefaultExtension, OnlyANameTypedWithoutOneGetsIt) {
  // Only the first extension of the first filter is ever added, so "json" here must have no
  // effect. Whatever follows the last dot counts as an extension, whether or not a filter lists
  // it.
  std::vector<FileFilter> backup = {{"QUOR Backup", {"quor"}}, {"JSON", {"json"}}};
  struct Case {
    const char* typed;
    std::vector<FileFilter> filters;
    const char* chosen;
  } cases[] = {
      {"/home/u/march", backup, "/home/u/march.quor"},
      {"/home/u/march.json", backup, "/home/u/march.json"},
      {"/home/u/march.2024", backup, "/home/u/march.2024"},
      {"/home/u/.quor", backup, "/home/u/.quor.quor"},  // a leading dot starts no extension
      {"/home/u/march", {}, "/home/u/march"},
      {"/home/u/march", {{"All", {"*"}}}, "/home/u/march"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(with_default_extension(c.typed, c.filters), fs::path(c.chosen)) << c.typed;
}

TEST_F(DialogCommandsTest, TheQueueAnswersInOrderAndOnlyTheRightKind) {
  queue_.push(DialogQueue::Kind::save, (root_.path() / "march").string());
  queue_.push(DialogQueue::Kind::message, "No");
  queue_.push(DialogQueue::Kind::message, nullptr);

  // The mismatch is found before the answer is removed, so the save answer stays at the front and
  // the save call below still gets it.
  EXPECT_EQ(refusal(queue_, "open", Json::object()),
            "the next queued answer is for a save dialog, not open");
  Json filters = {{{"name", "QUOR Backup"}, {"extensions", {"quor"}}}};
  EXPECT_EQ(call(queue_, "save", {{"options", {{"filters", filters}}}}),
            (root_.path() / "march.quor").string());
  // The extension is added before the path reaches the scope, so the name as typed stays outside.
  EXPECT_TRUE(scope_.allows(root_.path() / "march.quor"));
  EXPECT_FALSE(scope_.allows(root_.path() / "march"));

  Json ask = {{"message", "Restore?"},
              {"title", "Restore Backup"},
              {"kind", "warning"},
              {"buttons", "YesNo"}};
  EXPECT_EQ(call(queue_, "message", ask), "No");
  // This takes the queued null, a dismissal, which the command reports as "Cancel". The queue is
  // then empty, as the next refusal shows.
  EXPECT_EQ(call(queue_, "message", ask), "Cancel");
  EXPECT_EQ(refusal(queue_, "message", ask), "no answer is queued for this message dialog");

  // Unlike a mismatch of kind, an answer that fits no button is used up by its refusal, so it does
  // not block the open answer queued next.
  queue_.push(DialogQueue::Kind::message, "Maybe");
  EXPECT_EQ(refusal(queue_, "message", ask),
            "the queued answer \"Maybe\" is not a button of this box");
  queue_.push(DialogQueue::Kind::open, Json::array({home("a").string(), home("b").string()}));
  EXPECT_EQ(refusal(queue_, "open", Json::object()),
            "the queued answer picks 2 paths but the dialog lets the user pick one");
  // The shape is checked when an answer is queued: a relative path and an empty list are refused
  // at once, not when a dialog asks.
  EXPECT_THROW(queue_.push(DialogQueue::Kind::save, "relative.quor"), CommandError);
  EXPECT_THROW(queue_.push(DialogQueue::Kind::open, Json::array()), CommandError);
}

// The refusal comes from the backend itself, after the command has read its options.
TEST_F(DialogCommandsTest, WithoutTheQueueTheLoopbackModeSaysItHasNoDialogs) {
  NoDialogs none;
  EXPECT_EQ(refusal(none, "save", Json::object()),
            "The loopback mode has no dialogs: open QUOR in its window to pick files or answer "
            "questions");
}

}  // namespace
}  // namespace quor
