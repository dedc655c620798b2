/*
 * Builds the Yes/No button pair, reduces a pressed index to a yes or no, and completes a typed
 * save name from the first filter.
 */
#include "host/dialog/dialog_backend.h"

namespace quor {

std::vector<MessageButton> yes_no_buttons() {
  return {{"Yes", "Yes"}, {"No", "No"}};
}

bool ask(DialogBackend& backend, std::string message, std::string title, MessageKind kind) {
  std::optional<size_t> pressed =
      backend.message({std::move(message), std::move(title), kind, yes_no_buttons()});
  // Yes is index 0. A dismissed box gives an empty optional, which compares unequal to 0, so it
  // counts as No.
  return pressed == 0u;
}

std::filesystem::path with_default_extension(const std::filesystem::path& typed,
                                             const std::vector<FileFilter>& filters) {
  if (filters.empty() || filters.front().extensions.empty()) return typed;
  const std::string& extension = filters.front().extensions.front();
  if (extension.empty() || extension.find_first_of("*?") != std::string::npos) return typed;
  if (!typed.has_filename() || typed.has_extension()) return typed;
  std::filesystem::path out = typed;
  out += "." + extension;
  return out;
}

}  // namespace quor
