#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

namespace quor {

// The most a call's body may carry. The largest real call, an import commit of 100 000 rows, is
// well under it; a restore reads its file on the host side.
inline constexpr size_t kMaxCallBytes = 64 * 1024 * 1024;
inline constexpr const char* kCallTooLarge = "a call may carry at most 64 MB";

// One accepted connection of the loopback server, read by httplib, with the limits httplib
// itself does not keep: a request's line and headers must arrive within a few seconds of its
// first byte and within 64 KB, its body within kMaxCallBytes and a minute, and a connection idle
// between requests is let go after a few seconds. A read past any of these fails, and httplib
// then ends the connection. The socket stays the caller's to close.
class ConnectionStream final : public httplib::Stream {
 public:
  explicit ConnectionStream(int fd) : fd_(fd) {}

  // Waits for the first byte of the next request, then starts the time its headers may take.
  // False when none comes before the idle time ends.
  bool await_request();

  // Called once the request's headers are read: the body gets its own time and size.
  void expect_body(const httplib::Request& request);

  // Whether the request's body has been read to its declared end, so that the next byte begins
  // a new request. False for a body left unread (a refused call) and for a chunked one.
  bool request_read_whole() const;

  // Ends the sending side and reads on for a moment before the caller closes: closing with
  // bytes still unread resets the connection, and the reset can discard the answer before the
  // peer has read it.
  void linger();

  // The body length the request declares; nullopt when it sends none or sends its body in
  // chunks.
  static std::optional<size_t> declared_length(const httplib::Request& request);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return fd_; }

 private:
  using Clock = std::chrono::steady_clock;
  bool wait(short events, Clock::time_point deadline) const;

  int fd_;
  std::array<char, 16384> buffer_{};
  size_t begin_ = 0;
  size_t end_ = 0;
  Clock::time_point deadline_ = Clock::now();
  size_t allowance_ = 0;  // bytes the current request may still bring in
  bool in_body_ = false;
  std::optional<size_t> body_length_;
  size_t body_read_ = 0;
};

}  // namespace quor
