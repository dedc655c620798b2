#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// A file type offered by an open or save dialog: its shown name and its extensions, without
// the dot ("*" for any file).
struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

struct OpenRequest {
  std::optional<std::string> title;
  std::vector<FileFilter> filters;  // in the order shown, the first one selected
  bool multiple = false;
  bool directory = false;
  std::optional<std::filesystem::path> default_path;
  std::optional<bool> can_create_directories;  // the dialog's own default when absent
};

struct SaveRequest {
  std::optional<std::string> title;
  std::vector<FileFilter> filters;
  std::optional<std::filesystem::path> default_path;
  std::optional<bool> can_create_directories;
};

enum class MessageKind { info, warning, error };

// One button of a message box: the text it shows and the answer it gives when pressed.
struct MessageButton {
  std::string label;
  std::string answer;
};

struct MessageRequest {
  std::string message;
  std::optional<std::string> title;
  MessageKind kind = MessageKind::info;
  std::vector<MessageButton> buttons;  // never empty
};

// Where the dialogs come from: the real window's native dialogs, or in the loopback mode a
// queue of answers that tests fill. Each call waits until the dialog is closed; a refusal is
// thrown with its text.
class DialogBackend {
 public:
  virtual ~DialogBackend() = default;

  // The picked files or folders; nullopt when cancelled.
  virtual std::optional<std::vector<std::filesystem::path>> open(const OpenRequest& request) = 0;

  // The chosen path, with the default extension added to a name typed without one (see
  // with_default_extension); nullopt when cancelled.
  virtual std::optional<std::filesystem::path> save(const SaveRequest& request) = 0;

  // The index of the pressed button; nullopt when the box was dismissed (Esc, close button).
  virtual std::optional<size_t> message(const MessageRequest& request) = 0;
};

// The buttons of a Yes/No question, Yes first.
std::vector<MessageButton> yes_no_buttons();

// A Yes/No message box, as the pages' `ask` puts it: true only when Yes was pressed.
bool ask(DialogBackend& backend, std::string message, std::string title, MessageKind kind);

// The path a save dialog answers for the name the user typed: the first extension of the
// first filter is added when the name has no extension of its own (so a backup saved as
// "march" becomes "march.quor"). A wildcard extension adds nothing.
std::filesystem::path with_default_extension(const std::filesystem::path& typed,
                                             const std::vector<FileFilter>& filters);

}  // namespace quor
