#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quor {

// Whether a page may have a file read: the host's file scope.
using PathCheck = std::function<bool(const std::filesystem::path&)>;

// The bytes of a file the user picked for an import. Throws `too_large` when the file is
// larger than `max_bytes` (before reading it), and import_texts::cannot_open when it cannot be
// read.
std::string read_picked_file(const std::filesystem::path& path, std::uintmax_t max_bytes,
                             std::string_view too_large);

}  // namespace quor
