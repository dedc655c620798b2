#pragma once

#include "host/dialog/dialog_backend.h"

#include <string>

namespace quor::gtk {

// GTK's own file choosers and message boxes, modal to window "main". They run on the main
// thread without blocking its event loop while the calling thread waits for the answer.
class GtkDialogs final : public DialogBackend {
 public:
  // `default_title` is the message boxes' title when the page gives none.
  explicit GtkDialogs(std::string default_title) : default_title_(std::move(default_title)) {}

  std::optional<std::vector<std::filesystem::path>> open(const OpenRequest& request) override;
  std::optional<std::filesystem::path> save(const SaveRequest& request) override;
  std::optional<size_t> message(const MessageRequest& request) override;

 private:
  std::string default_title_;
};

}  // namespace quor::gtk
