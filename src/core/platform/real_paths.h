#pragma once

#include <filesystem>

namespace quor {

// The path with symbolic links resolved as far as it exists, and "." and ".." folded.
std::filesystem::path resolved(const std::filesystem::path& path);

// True when `path` is `folder` or lies below it at any depth.
bool is_within(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace quor
