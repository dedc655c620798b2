#pragma once

#include "core/platform/file_io.h"

#include <filesystem>

namespace quor {

// Writes a file the user chose in a save dialog: beside it first, then renamed over it, so a
// failure at any step leaves an older file of that name as it was. A failure is thrown with
// "Couldn't write <file>: <reason>".
void write_export_file(const std::filesystem::path& file, const FileContents& contents);

}  // namespace quor
