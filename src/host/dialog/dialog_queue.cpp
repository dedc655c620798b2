/*
 * Answers dialogs from a queue instead of a window. An answer's shape is checked when it is
 * pushed, directly or through the queue_dialog_answer command. Each dialog then takes the front
 * entry and converts it to the result a real dialog would give. A mutex guards the queue, since
 * pushes and dialogs can come from different threads. A second backend refuses every dialog with
 * one shared text.
 */
#include "host/dialog/dialog_queue.h"

#include <algorithm>

namespace quor {
namespace {

const char* kind_name(DialogQueue::Kind kind) {
  switch (kind) {
    case DialogQueue::Kind::open:
      return "open";
    case DialogQueue::Kind::save:
      return "save";
    case DialogQueue::Kind::message:
      return "message";
  }
  return "?";
}

bool is_absolute_path(const Json& value) {
  return value.is_string() && std::filesystem::path(value.get<std::string>()).is_absolute();
}

// Checks the shape only. Whether a text matches a button, or a list suits a dialog for one file,
// depends on the request and is checked when the dialog asks.
void check_answer(DialogQueue::Kind kind, const Json& answer) {
  bool fits = answer.is_null();
  switch (kind) {
    case DialogQueue::Kind::open:
      // `all_of` is true for an empty list, so the separate `empty` check is what refuses [].
      fits = fits || is_absolute_path(answer) ||
             (answer.is_array() && !answer.empty() &&
              std::all_of(answer.begin(), answer.end(), is_absolute_path));
      break;
    case DialogQueue::Kind::save:
      fits = fits || is_absolute_path(answer);
      break;
    case DialogQueue::Kind::message:
      fits = fits || answer.is_string();
      break;
  }
  if (!fits)
    throw CommandError(
        std::string("a queued ") + kind_name(kind) + " answer must be null or " +
        (kind == DialogQueue::Kind::message ? "a button's answer" : "absolute paths") + ", not " +
        answer.dump());
}

CommandError no_dialogs() {
  return CommandError(
      "The loopback mode has no dialogs: open QUOR in its window to pick files or answer "
      "questions");
}

}  // namespace

void DialogQueue::push(Kind kind, Json answer) {
  // Comes first, so a refused answer leaves the queue as it was.
  check_answer(kind, answer);
  std::lock_guard lock(mutex_);
  answers_.emplace_back(kind, std::move(answer));
}

Json DialogQueue::take(Kind kind) {
  std::lock_guard lock(mutex_);
  if (answers_.empty())
    throw CommandError(std::string("no answer is queued for this ") + kind_name(kind) + " dialog");
  // Throws before the answer is removed, so it stays at the front for a dialog of its own kind.
  if (answers_.front().first != kind)
    throw CommandError(std::string("the next queued answer is for a ") +
                       kind_name(answers_.front().first) + " dialog, not " + kind_name(kind));
  Json answer = std::move(answers_.front().second);
  answers_.pop_front();
  return answer;
}

std::optional<std::vector<std::filesystem::path>> DialogQueue::open(const OpenRequest& request) {
  Json answer = take(Kind::open);
  if (answer.is_null()) return std::nullopt;
  // A single path becomes a one-element list, so the count check and the loop handle both forms.
  if (answer.is_string()) answer = Json::array({answer});
  if (!request.multiple && answer.size() > 1)
    throw CommandError("the queued answer picks " + std::to_string(answer.size()) +
                       " paths but the dialog lets the user pick one");
  std::vector<std::filesystem::path> paths;
  for (const Json& path : answer) paths.emplace_back(path.get<std::string>());
  return paths;
}

std::optional<std::filesystem::path> DialogQueue::save(const SaveRequest& request) {
  Json answer = take(Kind::save);
  if (answer.is_null()) return std::nullopt;
  // The extension has to be added here, because the save command allows exactly the path it gets
  // back.
  return with_default_extension(answer.get<std::string>(), request.filters);
}

std::optional<size_t> DialogQueue::message(const MessageRequest& request) {
  Json answer = take(Kind::message);
  if (answer.is_null()) return std::nullopt;
  // Compares answers, not labels: the standard OK button is matched by "Ok".
  for (size_t i = 0; i < request.buttons.size(); ++i)
    if (request.buttons[i].answer == answer.get<std::string>()) return i;
  // Tried after the buttons: a box with a Cancel button gives that button's index, while a Yes/No
  // box treats "Cancel" as a dismissal.
  if (answer == "Cancel") return std::nullopt;
  throw CommandError("the queued answer " + answer.dump() + " is not a button of this box");
}

// The handler holds `queue` by reference, so the queue must outlive the set.
CommandSet test_commands(DialogQueue& queue) {
  CommandSet set("test");
  set.add("queue_dialog_answer", Access::write, [&queue](const Invocation& call) -> Answer {
    std::string dialog = call.args.required<std::string>("dialog");
    DialogQueue::Kind kind;
    if (dialog == "open")
      kind = DialogQueue::Kind::open;
    else if (dialog == "save")
      kind = DialogQueue::Kind::save;
    else if (dialog == "message")
      kind = DialogQueue::Kind::message;
    else
      throw call.args.invalid("dialog", "expected \"open\", \"save\" or \"message\"");
    // A call without `answer` queues null, which is a cancel.
    queue.push(kind, call.args.json().value("answer", Json(nullptr)));
    return Json(nullptr);
  });
  return set;
}

std::optional<std::vector<std::filesystem::path>> NoDialogs::open(const OpenRequest&) {
  throw no_dialogs();
}

std::optional<std::filesystem::path> NoDialogs::save(const SaveRequest&) {
  throw no_dialogs();
}

std::optional<size_t> NoDialogs::message(const MessageRequest&) {
  throw no_dialogs();
}

}  // namespace quor
