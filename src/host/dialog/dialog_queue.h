#pragma once

#include "core/command/command_set.h"
#include "host/dialog/dialog_backend.h"

#include <deque>
#include <mutex>

namespace quor {

// The dialogs of the loopback mode under --test-hooks: each dialog takes the oldest queued
// answer, which must be for a dialog of its kind, and is refused when none is queued. The
// answers are the user's part only: what they join to the file scope, and the default
// extension a typed save name gets, are decided exactly as for the real dialogs.
class DialogQueue final : public DialogBackend {
 public:
  enum class Kind { open, save, message };

  // Queues an answer: for open null (cancel), an absolute path or a list of them; for save
  // null or an absolute path (as typed, before the default extension); for message the answer
  // of the pressed button, "Cancel" or null for Esc. Throws with the problem otherwise.
  void push(Kind kind, Json answer);

  std::optional<std::vector<std::filesystem::path>> open(const OpenRequest& request) override;
  std::optional<std::filesystem::path> save(const SaveRequest& request) override;
  std::optional<size_t> message(const MessageRequest& request) override;

 private:
  Json take(Kind kind);

  std::mutex mutex_;
  std::deque<std::pair<Kind, Json>> answers_;
};

// The command that fills the queue, "plugin:test|queue_dialog_answer", granted only when the
// loopback mode runs with --test-hooks.
inline constexpr const char* kQueueDialogAnswer = "plugin:test|queue_dialog_answer";

// The "test" set: queue_dialog_answer with `dialog` ("open", "save" or "message") and `answer`.
CommandSet test_commands(DialogQueue& queue);

// The dialogs of the loopback mode without --test-hooks: there are none, and every dialog
// command is refused with a text that says so.
class NoDialogs final : public DialogBackend {
 public:
  std::optional<std::vector<std::filesystem::path>> open(const OpenRequest& request) override;
  std::optional<std::filesystem::path> save(const SaveRequest& request) override;
  std::optional<size_t> message(const MessageRequest& request) override;
};

}  // namespace quor
