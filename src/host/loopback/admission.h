#pragma once

#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>

namespace quor {

// The most a call's body may carry. The largest real call, an import commit of 100 000 rows, is
// well under it; a restore reads its file on the host side.
inline constexpr size_t kMaxCallBytes = 64 * 1024 * 1024;

// The body length a request declares; nullopt when it declares none or sends its body in chunks.
std::optional<size_t> declared_length(const httplib::Request& request);

// Equal length and equal bytes, in time that does not depend on where they differ.
bool same_token(const std::string& given, const std::string& expected);

// A fresh token of 32 hex digits from the system's cryptographic source.
std::string new_token();

// The answer that turns a request away.
struct Refusal {
  int status;
  std::string text;
};

// What the loopback server decides from a request's line and headers alone, before it reads a
// byte of the body. It takes only what the pages send: a GET or HEAD of any path under its own
// host name (the asset lookup answers every path), and a POST to /ipc/<command> that carries
// the token, comes from no foreign origin and declares a body of at most kMaxCallBytes.
// Anything else is refused, and the server closes the connection after the refusal, so that the
// body left unread never reaches the parser as the next request.
class Admission {
 public:
  Admission(int port, std::string token);

  // Nothing when the request may go on to its route.
  std::optional<Refusal> check(const httplib::Request& request) const;

  // The address the pages are served from.
  const std::string& origin() const { return origin_; }

 private:
  std::optional<Refusal> check_call(const httplib::Request& request) const;

  std::string token_;
  std::string suffix_;
  std::string origin_;
};

}  // namespace quor
