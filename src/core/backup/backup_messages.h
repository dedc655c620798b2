#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quor {

// The texts a backup, restore, export or reset fails with, as the user reads them.

inline constexpr std::string_view kBackupNotJson = "Invalid backup file: could not parse JSON";
inline constexpr std::string_view kBackupFormat = "Invalid backup file format";

// "Invalid backup file: <table> has no column <column>"
std::string backup_unknown_column(std::string_view table, std::string_view column);

// "Invalid backup file: <table> row <n>: <column> holds a list or an object"; rows count from 1
// in the file's order.
std::string backup_nested_value(std::string_view table, std::size_t row, std::string_view column);

// "Invalid backup file: <table> row <n>: <what>.", for a value no writer would store.
std::string backup_bad_row(std::string_view table, std::size_t row, std::string_view what);

// "Invalid backup file: <table> id <id> refers to a missing row of <parent>"
std::string backup_missing_parent(std::string_view table, long long id, std::string_view parent);

// For a row the table itself refuses: "Invalid backup file: two rows of <table> have the same
// <column>" for a duplicate key, else "Invalid backup file: <SQLite's words>".
std::string backup_refused_row(std::string_view refusal);

// "Couldn't read <file>: <reason>" and "Couldn't write <file>: <reason>".
std::string file_read_failure(const std::filesystem::path& file, const std::error_code& error);
std::string file_write_failure(const std::filesystem::path& file, const std::error_code& error);

}  // namespace quor
