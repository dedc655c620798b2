#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quor {

// One file of the built pages, Brotli-compressed. `page_script_hashes` holds the policy
// sources of an HTML page's inline scripts, separated by blanks; empty for other files.
struct EmbeddedFile {
  std::string_view path;  // absolute, "/index.html"
  const unsigned char* brotli;
  std::size_t size;
  std::string_view page_script_hashes;
};

// The read-only table of files, sorted by path, and the policy sources of every script file.
struct EmbeddedStore {
  std::span<const EmbeddedFile> files;
  std::span<const std::string_view> script_hashes;

  const EmbeddedFile* find(std::string_view path) const;
};

// The store generated from the build; defined by the generated code.
const EmbeddedStore& embedded_store();

}  // namespace quor
