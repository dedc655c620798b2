#pragma once

#include "config/application_record.h"
#include "host/pages/embedded_store.h"

#include <map>
#include <string>
#include <string_view>

namespace quor {

struct HttpAnswer {
  int status = 200;
  std::string content_type;
  std::map<std::string, std::string> headers;
  std::string body;
};

// The path of a request URI: cut at the first "?" or "#", with the origin removed when the
// URI starts with it; a URI of another form gives the empty path.
std::string request_path(std::string_view uri, std::string_view origin);

// The store entry that serves a request path: the path itself, then with ".html", then with
// "/index.html", then "/index.html". Percent-decodes first (bad UTF-8 becomes U+FFFD).
// Returns nullptr only when the store has no index page either.
const EmbeddedFile* lookup_asset(const EmbeddedStore& store, std::string_view path);

// The media type of a file: by the content's signature where it has one, else by extension.
std::string media_type(std::string_view path, std::string_view bytes);

// The policy header of an HTML page: the production policy with every script hash and the
// page's own inline-script hashes added to script-src.
std::string page_policy(const config::SecurityPolicy& policy, const EmbeddedStore& store,
                        const EmbeddedFile& page);

// Serves a request for the path: 200 with the decompressed file, or 500 with the error text.
// Both carry Access-Control-Allow-Origin set to `origin`.
HttpAnswer serve_asset(const EmbeddedStore& store, const config::SecurityPolicy& policy,
                       std::string_view path, const std::string& origin);

// Decodes one embedded file; throws std::runtime_error on corrupt data.
std::string decompress(const EmbeddedFile& file);

// "%XX" sequences decoded; invalid UTF-8 in the result replaced by U+FFFD.
std::string percent_decode(std::string_view text);

}  // namespace quor
