#pragma once

#include "host/loopback/admission.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace quor {

// One accepted connection of the loopback server, read by httplib, with the limits httplib
// itself does not keep: a request's line and headers must arrive within a few seconds of its
// first byte and within 64 KB, its body within kMaxCallBytes and a minute, and a connection idle
// between requests is let go after a few seconds. A read past any of these fails, and httplib
// then ends the connection. Requests sent one after another without waiting for the answers
// (pipelined) are read in turn. The socket stays the caller's to close.
class ConnectionStream final : public httplib::Stream {
 public:
  // `waiting` hears when the stream starts (true) and ends (false) a wait on the peer.
  ConnectionStream(int fd, std::function<void(bool)> waiting)
      : fd_(fd), waiting_(std::move(waiting)) {}

  // Waits for the first byte of the next request, unless the peer has already sent it behind the
  // last one, then starts the time its headers may take. False when none comes before the idle
  // time ends.
  bool await_request();

  // Called once the request's headers are read: the body gets its own time and size.
  void expect_body(const httplib::Request& request);

  // Whether the request's body has been read to its declared end, so that the next byte begins
  // a new request. False for a body left unread (a refused call) and for a chunked one.
  bool request_read_whole() const;

  // Ends the sending side and gives the peer a moment to read the answer and close its own side,
  // without reading what it sends meanwhile: closing with bytes still unread resets the
  // connection, and the reset can discard the answer before the peer has read it. When the peer
  // closes within the moment, what it had sent is dropped, so that the close is clean.
  void linger();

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
  std::function<void(bool)> waiting_;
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
