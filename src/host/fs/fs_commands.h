#pragma once

#include "core/command/command_set.h"
#include "host/dispatch/permissions.h"

namespace quor {

// The "fs" set: exists, mkdir, stat, read_file, read_text_file, write_file, write_text_file
// and remove. Every path is absolute or a file URL, has no ".." component and lies in the file
// scope once its symbolic links are resolved; the commands then act on the resolved path
// (remove on the path as named, so that it removes a link rather than what it points to).
CommandSet fs_commands(const FileScope& scope);

}  // namespace quor
