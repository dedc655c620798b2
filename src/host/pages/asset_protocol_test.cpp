/*
 * Checks lookup, URI cutting, percent-decoding, media types and whole answers. Each fake file's
 * content is its own path, so an answer's body shows which file was served. Tests that need a
 * working store share one built on first use; the corrupt-file test builds its own around bytes
 * that do not decode.
 */
#include "host/pages/asset_protocol.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <vector>

namespace quor {
namespace {

// A small store whose files hold their own paths, Brotli-compressed like the real one.
class FakeStore {
 public:
  // The store's views and spans point into this object's own vectors, so it must outlive its
  // users, and a copy would still refer to the original's data.
  explicit FakeStore(std::vector<std::string> paths) : paths_(std::move(paths)) {
    blobs_.reserve(paths_.size());
    for (const std::string& path : paths_) {
      std::string out(BrotliEncoderMaxCompressedSize(path.size()) + 16, '\0');
      // Goes in as the buffer's capacity and comes back as the number of bytes written, to which
      // the buffer is then cut.
      size_t size = out.size();
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, path.size(),
                            reinterpret_cast<const uint8_t*>(path.data()), &size,
                            reinterpret_cast<uint8_t*>(out.data()));
      out.resize(size);
      blobs_.push_back(out);
    }
    // Pointers to the blobs' bytes are taken only after the last push_back, since a short string
    // may keep its bytes inside itself and take them along when moved.
    for (size_t i = 0; i < paths_.size(); ++i)
      files_.push_back({paths_[i], reinterpret_cast<const unsigned char*>(blobs_[i].data()),
                        blobs_[i].size(), paths_[i].ends_with(".html") ? "'sha256-page'" : ""});
    store_ = {files_, hashes_};
  }
  const EmbeddedStore& store() const { return store_; }

 private:
  std::vector<std::string> paths_;  // sorted by the caller
  std::vector<std::string> blobs_;
  std::vector<EmbeddedFile> files_;
  std::vector<std::string_view> hashes_{"'sha256-a'", "'sha256-b'"};
  EmbeddedStore store_;
};

const FakeStore& pages() {
  // Must stay in byte order for the binary search: "_" (0x5F) comes before "a" (0x61), and the
  // name starting with 0xC3 comes last.
  static const FakeStore store({"/_app/version.json", "/accounts.html", "/index.html",
                                "/legal/terms.html", "/reports/index.html",
                                "/\xC3\xA9t\xC3\xA9.html"});
  return store;
}

// "/accounts" matches on its second candidate and "/reports" on its third, while "/accounts/7" and
// "/missing.js" match none and fall back to the index page. "/%61ccounts" shows that decoding
// precedes the search, as 0x61 is "a".
TEST(AssetLookup, FindsTheFileByTheFourSteps) {
  struct Case {
    const char* path;
    const char* served;
  } cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/index.html", "/index.html"},
      {"/accounts", "/accounts.html"},
      {"/accounts/", "/accounts.html"},
      {"/accounts/7", "/index.html"},
      {"/accounts/7/", "/index.html"},
      {"/%61ccounts", "/accounts.html"},
      {"/legal/terms", "/legal/terms.html"},
      {"/reports", "/reports/index.html"},
      {"/_app/version.json", "/_app/version.json"},
      {"/missing.js", "/index.html"},
      {"/%C3%A9t%C3%A9", "/\xC3\xA9t\xC3\xA9.html"},
      {"/%ZZ", "/index.html"},
  };
  for (const Case& c : cases) {
    const EmbeddedFile* file = lookup_asset(pages().store(), c.path);
    ASSERT_NE(file, nullptr) << c.path;
    EXPECT_EQ(file->path, c.served) << c.path;
  }
}

TEST(AssetLookup, RequestPathDropsOriginQueryAndFragment) {
  EXPECT_EQ(request_path("app://localhost/index.html?x=1#top", "app://localhost"), "/index.html");
  EXPECT_EQ(request_path("app://localhost/a#b?c", "app://localhost"), "/a");
  EXPECT_EQ(request_path("app://localhost", "app://localhost"), "");
  EXPECT_EQ(request_path("https://elsewhere/index.html", "app://localhost"), "");
}

// %FF can start no character, %C3 lacks its second byte, and %ED%A0%80 encodes a surrogate, whose
// three bytes are each replaced. A "%" without two hex digits stays as text.
TEST(AssetLookup, PercentDecodingReplacesInvalidUtf8) {
  EXPECT_EQ(percent_decode("/a%20b"), "/a b");
  EXPECT_EQ(percent_decode("/%FF"), "/\xEF\xBF\xBD");
  EXPECT_EQ(percent_decode("/%C3"), "/\xEF\xBF\xBD");
  EXPECT_EQ(percent_decode("/%ED%A0%80"), "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(percent_decode("/100%"), "/100%");
}

TEST(MediaType, SignatureBeforeExtension) {
  using namespace std::string_literals;
  // Cases with zero bytes use the s suffix because a plain literal would be cut at the first one.
  // "/named.js" holds PNG bytes and gets image/png; "RIFF" alone is too short for the WebP check
  // and falls through to its extension.
  struct Case {
    const char* path;
    std::string bytes;
    const char* type;
  } cases[] = {
      {"/core.wasm", "\0asm\1\0\0\0"s, "application/wasm"},
      {"/favicon.png", "\x89PNG\r\n\x1a\n...", "image/png"},
      {"/model.gz", "\x1f\x8b\x08", "application/gzip"},
      {"/font.woff2", "wOF2....", "font/woff2"},
      {"/font.otf", "OTTO....", "font/otf"},
      {"/page.html", "<!doctype html>", "text/html"},
      {"/app.js", "export {}", "text/javascript"},
      {"/app.css", "body{}", "text/css"},
      {"/_app/version.json", "{}", "application/json"},
      {"/named.js", "\x89PNG\r\n\x1a\n", "image/png"},
      {"/unknown.bin", "???", "application/octet-stream"},
      {"/photo.webp", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"/short.txt", "RIFF", "text/plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(media_type(c.path, c.bytes), c.type) << c.path;
}

TEST(ServeAsset, HtmlCarriesThePolicyWithEveryHashOtherFilesNone) {
  config::SecurityPolicy policy = {{"default-src", {"'self'"}},
                                   {"script-src", {"blob:", "'wasm-unsafe-eval'"}}};
  HttpAnswer page = serve_asset(pages().store(), policy, "/accounts", "app://localhost");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body, "/accounts.html");
  EXPECT_EQ(page.content_type, "text/html");
  EXPECT_EQ(page.headers["Access-Control-Allow-Origin"], "app://localhost");
  // 'self' is put in front because the given script-src lacks it; the store-wide hashes follow the
  // given sources, and the page's own hash comes last.
  EXPECT_EQ(page.headers["Content-Security-Policy"],
            "default-src 'self'; script-src 'self' blob: 'wasm-unsafe-eval' 'sha256-a' "
            "'sha256-b' 'sha256-page'");

  HttpAnswer json = serve_asset(pages().store(), policy, "/_app/version.json", "app://localhost");
  EXPECT_EQ(json.status, 200);
  EXPECT_EQ(json.headers.count("Content-Security-Policy"), 0u);
}

TEST(ServeAsset, CorruptFileAnswers500WithTheErrorText) {
  static const unsigned char garbage[] = {0xff, 0xff, 0xff, 0xff};
  EmbeddedFile files[] = {{"/index.html", garbage, sizeof garbage, ""}};
  EmbeddedStore store{files, {}};
  // "/" resolves to the corrupt index page, whose decoding failure is caught and becomes the
  // answer's body.
  HttpAnswer answer = serve_asset(store, {}, "/", "app://localhost");
  EXPECT_EQ(answer.status, 500);
  EXPECT_EQ(answer.body, "failed to decompress /index.html");
  EXPECT_EQ(answer.headers["Access-Control-Allow-Origin"], "app://localhost");
}

}  // namespace
}  // namespace quor
