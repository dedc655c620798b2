/*
 * Turns path text from a page into a filesystem path and finds ".." components, without touching
 * the disk or folding anything.
 */
#include "host/fs/path_text.h"

#include "core/platform/text_encoding.h"

#include <stdexcept>

namespace quor {

std::optional<std::string> percent_decode_utf8(std::string_view text) {
  std::string out = percent_decode_bytes(text);
  if (!is_valid_utf8(out)) return std::nullopt;
  return out;
}

std::filesystem::path path_from_text(std::string_view text) {
  constexpr std::string_view scheme = "file://";
  // A plain path is taken literally, so "%20" stays three characters; only file URLs are decoded.
  if (text.substr(0, scheme.size()) != scheme) return std::filesystem::path(text);
  std::string_view rest = text.substr(scheme.size());
  size_t slash = rest.find('/');
  std::string_view host = rest.substr(0, slash);
  if (host != "" && host != "localhost")
    throw std::invalid_argument("the file URL names another host: " + std::string(host));
  std::string_view encoded = slash == std::string_view::npos ? "" : rest.substr(slash);
  std::optional<std::string> decoded = percent_decode_utf8(encoded);
  if (!decoded) throw std::invalid_argument("path is not a valid UTF-8");
  return std::filesystem::path(*decoded);
}

// Has to run on the decoded path: "%2E%2E" in a file URL is ".." only after path_from_text.
bool has_parent_component(const std::filesystem::path& path) {
  for (const std::filesystem::path& part : path)
    if (part == "..") return true;
  return false;
}

}  // namespace quor
