/*
 * Reads a whole file into memory once its size has been checked against the caller's limit.
 */
#include "core/review/picked_file.h"

#include "core/review/import_texts.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quor {

std::string read_picked_file(const std::filesystem::path& path, std::uintmax_t max_bytes,
                             std::string_view too_large) {
  std::error_code error;
  // With an error code this call does not throw, so a missing file ends in the import's own
  // message below and not in a filesystem exception.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > max_bytes) throw std::runtime_error(std::string(too_large));
  std::ifstream in(path, std::ios::binary);
  if (error || !in) throw std::runtime_error(import_texts::cannot_open(path.string()));
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) throw std::runtime_error(import_texts::cannot_open(path.string()));
  return bytes;
}

}  // namespace quor
