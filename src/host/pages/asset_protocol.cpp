/*
 * Turns a page request into an HTTP answer out of the compressed store. request_path cuts a URI
 * down to the path that serve_asset takes; serve_asset finds the entry, decompresses it, derives
 * the media type from the decompressed bytes and adds a policy header for HTML. Failures on the
 * way are thrown and become a 500 answer in serve_asset alone. Nothing is cached, so each request
 * decompresses its file anew.
 */
#include "host/pages/asset_protocol.h"

#include "core/platform/text_encoding.h"

#include <brotli/decode.h>

#include <algorithm>
#include <stdexcept>

namespace quor {
namespace {

bool starts_with(std::string_view bytes, std::string_view signature) {
  return bytes.substr(0, signature.size()) == signature;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

const EmbeddedFile* EmbeddedStore::find(std::string_view path) const {
  // Binary search, so the files must be sorted by path in byte order. lower_bound yields the first
  // path not less than the key, which still has to be compared for equality.
  auto it = std::lower_bound(
      files.begin(), files.end(), path,
      [](const EmbeddedFile& file, std::string_view key) { return file.path < key; });
  return it != files.end() && it->path == path ? &*it : nullptr;
}

std::string percent_decode(std::string_view text) {
  return replace_invalid_utf8(percent_decode_bytes(text));
}

std::string request_path(std::string_view uri, std::string_view origin) {
  uri = uri.substr(0, uri.find_first_of("?#"));
  if (!starts_with(uri, origin)) return "";
  return std::string(uri.substr(origin.size()));
}

const EmbeddedFile* lookup_asset(const EmbeddedStore& store, std::string_view raw_path) {
  // One trailing slash goes before decoding, so "/accounts/" is looked up as "/accounts", and "/"
  // becomes empty, which stands for the index page.
  if (!raw_path.empty() && raw_path.back() == '/') raw_path.remove_suffix(1);
  std::string path = percent_decode(raw_path);
  if (path.empty())
    path = "/index.html";
  else if (path.front() != '/')
    path = "/" + path;
  for (const std::string& candidate : {path, path + ".html", path + "/index.html"})
    if (const EmbeddedFile* file = store.find(candidate)) return file;
  // Unknown paths such as "/accounts/7" get the index page with status 200 rather than a 404.
  return store.find("/index.html");
}

std::string media_type(std::string_view path, std::string_view bytes) {
  // Signatures holding a zero byte need an explicit length, since a view made from a plain literal
  // would end at the first zero.
  static const std::pair<std::string_view, const char*> kSignatures[] = {
      {std::string_view("\0asm", 4), "application/wasm"},
      {"\x89PNG\r\n\x1a\n", "image/png"},
      {"\xFF\xD8\xFF", "image/jpeg"},
      {"GIF87a", "image/gif"},
      {"GIF89a", "image/gif"},
      {"wOF2", "font/woff2"},
      {"wOFF", "font/woff"},
      {"OTTO", "font/otf"},
      {std::string_view("\0\1\0\0", 4), "font/ttf"},
      {"\x1F\x8B", "application/gzip"},
      {"%PDF-", "application/pdf"},
  };
  for (const auto& [signature, type] : kSignatures)
    if (starts_with(bytes, signature)) return type;
  // Bytes 4 to 7 hold the RIFF size and are skipped. The length check also keeps substr(8, 4) from
  // throwing on content shorter than 8 bytes.
  if (starts_with(bytes, "RIFF") && bytes.size() >= 12 && bytes.substr(8, 4) == "WEBP")
    return "image/webp";
  static const std::pair<std::string_view, const char*> kExtensions[] = {
      {".html", "text/html"},        {".js", "text/javascript"}, {".css", "text/css"},
      {".json", "application/json"}, {".svg", "image/svg+xml"},  {".txt", "text/plain"},
  };
  for (const auto& [extension, type] : kExtensions)
    if (ends_with(path, extension)) return type;
  return "application/octet-stream";
}

std::string page_policy(const config::SecurityPolicy& policy, const EmbeddedStore& store,
                        const EmbeddedFile& page) {
  std::string header;
  for (const config::PolicyDirective& directive : policy) {
    std::vector<std::string> sources = directive.sources;
    if (directive.name == "script-src") {
      if (std::find(sources.begin(), sources.end(), "'self'") == sources.end())
        sources.insert(sources.begin(), "'self'");
      for (std::string_view hash : store.script_hashes) sources.emplace_back(hash);
      std::string_view own = page.page_script_hashes;
      // Each pass takes one blank-separated hash: "A B" adds A, then finds no blank, adds B and
      // empties the rest to end the loop.
      while (!own.empty()) {
        size_t blank = own.find(' ');
        sources.emplace_back(own.substr(0, blank));
        own = blank == std::string_view::npos ? "" : own.substr(blank + 1);
      }
    }
    if (!header.empty()) header += "; ";
    header += directive.name;
    for (const std::string& source : sources) header += " " + source;
  }
  return header;
}

std::string decompress(const EmbeddedFile& file) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (state == nullptr) throw std::runtime_error("out of memory");
  std::string out;
  const uint8_t* next_in = file.brotli;
  size_t available_in = file.size;
  BrotliDecoderResult result;
  do {
    uint8_t buffer[1 << 16];
    uint8_t* next_out = buffer;
    size_t available_out = sizeof buffer;
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out,
                                           &next_out, nullptr);
    // available_out is the part of the buffer left unused: a 100-byte file leaves 65436 of 65536,
    // so 100 bytes are appended.
    out.append(reinterpret_cast<char*>(buffer), sizeof buffer - available_out);
  } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
  BrotliDecoderDestroyInstance(state);
  // All input was handed over at once, so a decoder still asking for more means a truncated file
  // and fails like corrupt data.
  if (result != BROTLI_DECODER_RESULT_SUCCESS)
    throw std::runtime_error("failed to decompress " + std::string(file.path));
  return out;
}

HttpAnswer serve_asset(const EmbeddedStore& store, const config::SecurityPolicy& policy,
                       std::string_view path, const std::string& origin) {
  HttpAnswer answer;
  // Set before the try so that a failure cannot skip it.
  answer.headers["Access-Control-Allow-Origin"] = origin;
  try {
    const EmbeddedFile* file = lookup_asset(store, path);
    if (file == nullptr) throw std::runtime_error("the pages were not built into this program");
    answer.body = decompress(*file);
    answer.content_type = media_type(file->path, answer.body);
    // Tested on the file found, not the requested path, so "/accounts" served from
    // "/accounts.html" gets its policy.
    if (ends_with(file->path, ".html"))
      answer.headers["Content-Security-Policy"] = page_policy(policy, store, *file);
  } catch (const std::exception& e) {
    answer.status = 500;
    answer.content_type = "text/plain; charset=utf-8";
    answer.body = e.what();
  }
  return answer;
}

}  // namespace quor
