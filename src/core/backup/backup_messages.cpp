#include "core/backup/backup_messages.h"

namespace quor {
namespace {

const std::string kInvalid = "Invalid backup file: ";

}  // namespace

std::string backup_unknown_column(std::string_view table, std::string_view column) {
  return kInvalid + std::string(table) + " has no column " + std::string(column);
}

std::string backup_nested_value(std::string_view table, std::size_t row, std::string_view column) {
  return kInvalid + std::string(table) + " row " + std::to_string(row) + ": " +
         std::string(column) + " holds a list or an object";
}

std::string backup_bad_row(std::string_view table, std::size_t row, std::string_view what) {
  return kInvalid + std::string(table) + " row " + std::to_string(row) + ": " + std::string(what) +
         ".";
}

std::string backup_missing_parent(std::string_view table, long long id, std::string_view parent) {
  return kInvalid + std::string(table) + " id " + std::to_string(id) +
         " refers to a missing row of " + std::string(parent);
}

std::string backup_refused_row(std::string_view refusal) {
  return kInvalid + std::string(refusal);
}

std::string file_read_failure(const std::filesystem::path& file, const std::error_code& error) {
  return "Couldn't read " + file.string() + ": " + error.message();
}

std::string file_write_failure(const std::filesystem::path& file, const std::error_code& error) {
  return "Couldn't write " + file.string() + ": " + error.message();
}

}  // namespace quor
