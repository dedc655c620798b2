#include "host/loopback/connection_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace quor {
namespace {

using namespace std::chrono_literals;

// Browsers send a request's headers in one piece; a peer that needs longer is not a page.
constexpr auto kHeaderTime = 5s;
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr auto kIdleTime = 5s;
// 64 MB arrive over loopback in well under a second.
constexpr auto kBodyTime = 60s;
// Room for the framing of a chunked body around its bytes.
constexpr size_t kBodyFraming = 1024 * 1024;
constexpr auto kWriteTime = 10s;
constexpr auto kLingerTime = 1s;

void address_of(const sockaddr_in& address, std::string& ip, int& port) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  ip = text;
  port = ntohs(address.sin_port);
}

}  // namespace

bool ConnectionStream::await_request() {
  // Bytes left over from the last request belong to no request: a GET that a client sent with a
  // body but without saying so (Node's http does) must not become the start of the next one.
  begin_ = end_ = 0;
  if (!wait(POLLIN, Clock::now() + kIdleTime)) return false;
  deadline_ = Clock::now() + kHeaderTime;
  allowance_ = kMaxHeaderBytes;
  in_body_ = false;
  body_length_.reset();
  body_read_ = 0;
  return true;
}

void ConnectionStream::expect_body(const httplib::Request& request) {
  deadline_ = Clock::now() + kBodyTime;
  allowance_ = kMaxCallBytes + kBodyFraming;
  in_body_ = true;
  body_length_ = request.has_header("Content-Length") || request.has_header("Transfer-Encoding")
                     ? declared_length(request)
                     : std::optional<size_t>(0);
}

bool ConnectionStream::request_read_whole() const {
  return body_length_ && body_read_ == *body_length_;
}

void ConnectionStream::linger() {
  shutdown(fd_, SHUT_WR);
  deadline_ = Clock::now() + kLingerTime;
  allowance_ = SIZE_MAX;
  char discarded[16384];
  while (read(discarded, sizeof discarded) > 0) {
  }
}

std::optional<size_t> ConnectionStream::declared_length(const httplib::Request& request) {
  if (request.has_header("Transfer-Encoding")) return std::nullopt;
  std::string text = request.get_header_value("Content-Length");
  size_t length = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return length;
}

bool ConnectionStream::wait(short events, Clock::time_point deadline) const {
  while (true) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{fd_, events, 0};
    int ready = poll(&watched, 1, static_cast<int>(std::min<long long>(left, 1000 * 1000)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool ConnectionStream::is_readable() const {
  return begin_ < end_ || wait(POLLIN, deadline_);
}

bool ConnectionStream::is_writable() const {
  return wait(POLLOUT, Clock::now() + kWriteTime);
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
  if (begin_ == end_) {
    if (allowance_ == 0 || !wait(POLLIN, deadline_)) return -1;
    ssize_t got;
    do {
      got = recv(fd_, buffer_.data(), std::min(buffer_.size(), allowance_), 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return got;
    allowance_ -= static_cast<size_t>(got);
    begin_ = 0;
    end_ = static_cast<size_t>(got);
  }
  size_t taken = std::min(size, end_ - begin_);
  std::memcpy(ptr, buffer_.data() + begin_, taken);
  begin_ += taken;
  if (in_body_) body_read_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  ssize_t sent;
  do {
    sent = send(fd_, ptr, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    address_of(address, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    address_of(address, ip, port);
}

}  // namespace quor
