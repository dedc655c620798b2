/*
 * Checks a request in a fixed order and stops at the first failure: host, method and path in
 * check, then origin, token and declared length in check_call. The compared strings are built in
 * the constructor and only read afterwards, so connection threads share one Admission without a
 * lock.
 */
#include "host/loopback/admission.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace quor {
namespace {

constexpr std::string_view kCallPrefix = "/ipc/";

}  // namespace

std::optional<size_t> declared_length(const httplib::Request& request) {
  // A chunked body counts as undeclared even beside a Content-Length, so check_call answers it
  // with 411.
  if (request.has_header("Transfer-Encoding")) return std::nullopt;
  std::string text = request.get_header_value("Content-Length");
  size_t length = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  // from_chars stops at the first non-digit, so "12a" leaves end short of the text and is refused,
  // as is a number too large for size_t.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return length;
}

bool same_token(const std::string& given, const std::string& expected) {
  // The size test comes first because CRYPTO_memcmp reads expected.size() bytes from both strings.
  return given.size() == expected.size() &&
         CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

std::string new_token() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random source");
  std::string hex;
  for (unsigned char byte : bytes) {
    // High half first: 0xa7 gives "a7".
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
  }
  return hex;
}

// Port 8080 gives ":8080"; origin_ is built from suffix_, which must stay declared before it.
Admission::Admission(int port, std::string token)
    : token_(std::move(token)),
      suffix_(":" + std::to_string(port)),
      origin_("http://127.0.0.1" + suffix_) {}

std::optional<Refusal> Admission::check(const httplib::Request& request) const {
  // A page reached under another host name (DNS rebinding) is not ours.
  const std::string host = request.get_header_value("Host");
  if (host != "127.0.0.1" + suffix_ && host != "localhost" + suffix_)
    return Refusal{403, "foreign host refused"};
  if (request.method == "GET" || request.method == "HEAD") return std::nullopt;
  if (request.method != "POST") return Refusal{405, "method not allowed"};
  if (!request.path.starts_with(kCallPrefix) || request.path.size() == kCallPrefix.size())
    return Refusal{404, "not found"};
  return check_call(request);
}

std::optional<Refusal> Admission::check_call(const httplib::Request& request) const {
  const std::string caller = request.get_header_value("Origin");
  // A request without an Origin header passes here and still has to show the token.
  if (!caller.empty() && caller != origin_ && caller != "http://localhost" + suffix_)
    return Refusal{403, "foreign origin refused"};
  // The token belongs to the tab opened with the printed address; a new tab, a bookmark or a
  // restarted program has none, and its pages show this as their load failure.
  if (!same_token(request.get_header_value("X-Quor-Token"), token_))
    return Refusal{403,
                   "missing or wrong token: open the address quor --serve printed, with its "
                   "?token="};
  std::optional<size_t> length = declared_length(request);
  if (!length) return Refusal{411, "a call needs a Content-Length"};
  if (*length > kMaxCallBytes) return Refusal{413, "a call may carry at most 64 MB"};
  return std::nullopt;
}

}  // namespace quor
