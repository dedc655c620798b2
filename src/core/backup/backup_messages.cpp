/*
 * Builds the failure texts by joining fixed words with the names, numbers and reasons passed in.
 * Most are plain joins; the one for a row the table refuses also takes SQLite's message apart, to
 * reword a duplicate in a single column.
 */
#include "core/backup/backup_messages.h"

#include <algorithm>

namespace quor {
namespace {

// A std::string and not a view, because the messages are joined with +, which needs a string on
// one side.
const std::string kInvalid = "Invalid backup file: ";

}  // namespace

std::string backup_unknown_column(std::string_view table, std::string_view column) {
  return kInvalid + std::string(table) + " has no column " + std::string(column);
}

std::string backup_nested_value(std::string_view table, std::size_t row, std::string_view column) {
  return kInvalid + std::string(table) + " row " + std::to_string(row) + ": " +
         std::string(column) + " holds a list or an object";
}

// Adds the full stop itself, so the problem must be passed without one.
std::string backup_bad_row(std::string_view table, std::size_t row, std::string_view what) {
  return kInvalid + std::string(table) + " row " + std::to_string(row) + ": " + std::string(what) +
         ".";
}

std::string backup_missing_parent(std::string_view table, long long id, std::string_view parent) {
  return kInvalid + std::string(table) + " id " + std::to_string(id) +
         " refers to a missing row of " + std::string(parent);
}

std::string backup_refused_row(std::string_view refusal) {
  // "UNIQUE constraint failed: accounts.id": the one refusal the column rules leave to the table.
  constexpr std::string_view kUnique = "UNIQUE constraint failed: ";
  // A comma means a key over several columns, which keeps SQLite's own words.
  if (refusal.starts_with(kUnique) && refusal.find(',') == std::string_view::npos) {
    const std::string_view column = refusal.substr(kUnique.size());
    const std::size_t dot = column.find('.');
    if (dot != std::string_view::npos) {
      // From accounts.id come accounts and id; a column such as asset_id would read as asset id.
      std::string name(column.substr(dot + 1));
      std::replace(name.begin(), name.end(), '_', ' ');
      return kInvalid + "two rows of " + std::string(column.substr(0, dot)) + " have the same " +
             name;
    }
  }
  // Also reached when the column has no dot, so a refusal in another form is still reported.
  return kInvalid + std::string(refusal);
}

std::string file_read_failure(const std::filesystem::path& file, const std::error_code& error) {
  return "Couldn't read " + file.string() + ": " + error.message();
}

std::string file_write_failure(const std::filesystem::path& file, const std::error_code& error) {
  return "Couldn't write " + file.string() + ": " + error.message();
}

}  // namespace quor
