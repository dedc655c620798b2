#pragma once

#include <filesystem>
#include <string>

namespace quor {

// The database file a connection string names: "sqlite:<name>" is <name> inside the
// application-data folder, which is created when missing. Throws "invalid connection url: {}"
// for any other form, "forbidden path: {}" for a name that leads outside the folder (absolute,
// with "..", or through a link), and the folder's own failure texts when it cannot be found or
// made.
std::filesystem::path database_file(const std::string& connection_string);

}  // namespace quor
