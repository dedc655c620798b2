#pragma once

#include "core/command/command_set.h"

#include <string>
#include <vector>

namespace quor {

// The number of the application-data folder among the base folders that resolve_directory
// takes; the only one the pages ask for.
inline constexpr int kAppDataBaseDir = 14;

// The "path" set: resolve_directory (`directory`: a base-folder number) and join (`paths`).
CommandSet path_commands();

// The parts joined with "/" between them: empty parts are skipped, the separators where two
// parts meet collapse into one, and the result has no trailing separator (except the root).
std::string join_paths(const std::vector<std::string>& parts);

}  // namespace quor
