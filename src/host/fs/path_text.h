#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// Why a path with a ".." component is refused: the whole refusal of a write command's header,
// the problem of the `path` argument for the others. Refusing the component outright keeps a
// path from walking out of a folder that the scope test would otherwise accept.
inline constexpr const char* kTraversalText =
    "cannot traverse directory, rewrite the path without the use of `../`";

// "%XX" sequences decoded (a "%" without two hex digits stays as it is); nullopt when the
// decoded bytes are not valid UTF-8.
std::optional<std::string> percent_decode_utf8(std::string_view text);

// The path a page named: a plain path, or a file URL ("file:///..." or
// "file://localhost/...") with its percent-escapes decoded. Throws std::invalid_argument with
// the problem for a file URL of another host or one that does not decode to UTF-8.
std::filesystem::path path_from_text(std::string_view text);

// True when any component of the path is "..".
bool has_parent_component(const std::filesystem::path& path);

}  // namespace quor
