#include "host/loopback/connection_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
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
  if (begin_ == end_ && !wait(POLLIN, Clock::now() + kIdleTime)) return false;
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
  // POLLRDHUP alone: bytes left unread would make the socket readable at once.
  if (!wait(POLLRDHUP, Clock::now() + kLingerTime)) return;
  // The peer has closed its side, so what it sent before is all it will send: dropping that
  // lets the close end the connection cleanly instead of resetting it.
  char discarded[16384];
  while (recv(fd_, discarded, sizeof discarded, MSG_DONTWAIT) > 0) {
  }
}

bool ConnectionStream::wait(short events, Clock::time_point deadline) const {
  pollfd watched{fd_, events, 0};
  if (poll(&watched, 1, 0) > 0) return true;
  // Only a wait that has to wait counts: a call whose bytes are there is never waiting.
  waiting_(true);
  bool ready = false;
  while (!ready) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    int polled = poll(&watched, 1, static_cast<int>(std::min<long long>(left, 1000 * 1000)));
    if (polled < 0 && errno != EINTR) break;
    ready = polled > 0;
  }
  waiting_(false);
  return ready;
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
