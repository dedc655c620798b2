#include "host/loopback/loopback_server.h"

#include "host/loopback/connection_stream.h"
#include "host/pages/asset_protocol.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace quor {
namespace {

std::map<std::string, std::string> lower_case_headers(const httplib::Headers& headers) {
  std::map<std::string, std::string> out;
  for (const auto& [name, value] : headers) {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out[key] = value;
  }
  return out;
}

// The body is moved, not copied: a copy of a large answer was made after the heap had been
// trimmed, and its freed pages stayed resident (45 MB after one whole-table answer at 100 000
// transactions).
void answer(httplib::Response& response, int status, const std::string& content_type,
            std::string body) {
  response.status = status;
  response.body = std::move(body);
  response.set_header("Content-Type", content_type);
}

// Writes one byte to a pipe on SIGINT or SIGTERM; the accept loop watches the pipe. Libraries
// may start threads before main, so the signal can land on any thread.
class SignalPipe {
 public:
  SignalPipe() {
    if (pipe(ends_) != 0) throw std::runtime_error("cannot create a pipe");
    write_end_ = ends_[1];
    struct sigaction action {};
    action.sa_handler = [](int) {
      char byte = 1;
      [[maybe_unused]] ssize_t ignored = write(write_end_, &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
  }
  ~SignalPipe() {
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    close(ends_[0]);
    close(ends_[1]);
  }
  int read_end() const { return ends_[0]; }

 private:
  static inline int write_end_ = -1;
  int ends_[2] = {-1, -1};
};

// A listening socket on 127.0.0.1; port 0 picks a free one.
class Listener {
 public:
  explicit Listener(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (fd_ < 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    int on = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd_, 128) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      close(fd_);
      throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { close(fd_); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int fd() const { return fd_; }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// httplib reads and answers the requests; the connections are ours. Its own accept loop gave
// each connection a thread of a small pool for as long as the peer kept sending a byte now and
// then: forty connections that sent a header line every 3 s held every thread, and the page's
// calls waited for 30 s. Here each connection has a thread of its own, a request must arrive
// whole within its time and size (connection_stream.h), and a connection whose request body was
// left unread (a refused call) is closed rather than read on.
class LoopbackServer : public httplib::Server {
 public:
  // Serves until the pipe becomes readable, then ends every connection and waits for them.
  void serve(const Listener& listener, int stop_fd) {
    pollfd watched[2] = {{listener.fd(), POLLIN, 0}, {stop_fd, POLLIN, 0}};
    while (true) {
      if (poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (watched[1].revents != 0) break;
      int fd = accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      start_connection(fd);
    }
    std::unique_lock lock(mutex_);
    stopping_ = true;
    for (int fd : open_) shutdown(fd, SHUT_RDWR);
    all_closed_.wait(lock, [this] { return open_.empty(); });
  }

 private:
  // More than a browser ever opens (six per host), and enough that a few hundred idle or
  // trickling connections never keep the page's calls out.
  static constexpr size_t kMaxConnections = 512;

  void start_connection(int fd) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_ || open_.size() >= kMaxConnections) {
        close(fd);
        return;
      }
      open_.insert(fd);
    }
    int on = 1;
    // Without it a call on a kept-alive connection waited out the peer's delayed
    // acknowledgement: 42 ms against 1 ms on a fresh connection.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::thread([this, fd] {
      serve_connection(fd);
      std::lock_guard lock(mutex_);
      open_.erase(fd);
      close(fd);
      if (open_.empty()) all_closed_.notify_all();
    }).detach();
  }

  void serve_connection(int fd) {
    ConnectionStream stream(fd);
    while (stream.await_request()) {
      bool peer_closes = false;
      bool answered =
          process_request(stream, false, peer_closes, [&stream](httplib::Request& request) {
            // Answers on 127.0.0.1 gain nothing from compression, and httplib compresses with
            // Brotli at its slowest setting whenever the browser accepts it (load_dashboard at
            // 1 000 000 transactions: 155 ms against 25 ms plain).
            request.headers.erase("Accept-Encoding");
            stream.expect_body(request);
          });
      if (!answered || peer_closes) return;
      if (!stream.request_read_whole()) return stream.linger();
    }
  }

  std::mutex mutex_;
  std::condition_variable all_closed_;
  std::set<int> open_;
  bool stopping_ = false;
};

}  // namespace

bool same_token(const std::string& given, const std::string& expected) {
  return given.size() == expected.size() &&
         CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

std::string new_token() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random source");
  std::string hex;
  for (unsigned char byte : bytes) {
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
  }
  return hex;
}

void run_loopback(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                  const EmbeddedStore& store, int port) {
  Listener listener(port);
  LoopbackServer server;
  const std::string token = new_token();
  const std::string suffix = ":" + std::to_string(listener.port());
  const std::string origin = "http://127.0.0.1" + suffix;
  // A page reached under another host name (DNS rebinding) is not ours.
  auto own_host = [&](const httplib::Request& request) {
    std::string host = request.get_header_value("Host");
    return host == "127.0.0.1" + suffix || host == "localhost" + suffix;
  };

  server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    if (!own_host(request)) return answer(response, 403, "text/plain", "foreign host refused");
    // The path as it was sent: the asset lookup decodes it once, as in the window.
    const std::string& sent = request.target.empty() ? request.path : request.target;
    HttpAnswer asset = serve_asset(store, record.production_policy, sent, origin);
    for (const auto& [name, value] : asset.headers) response.set_header(name, value);
    answer(response, asset.status, asset.content_type, std::move(asset.body));
  });

  // Everything is decided from the headers before a byte of the body is read: a refused call's
  // body is never read (its connection is closed instead), so a stranger's 1.5 GB upload costs
  // nothing.
  server.Post(R"(/ipc/(.+))", [&](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read_body) {
    std::string caller_origin = request.get_header_value("Origin");
    if (!own_host(request)) return answer(response, 403, "text/plain", "foreign host refused");
    if (!caller_origin.empty() && caller_origin != origin &&
        caller_origin != "http://localhost" + suffix)
      return answer(response, 403, "text/plain", "foreign origin refused");
    // The token belongs to the tab opened with the printed address; a new tab, a bookmark or a
    // restarted program has none, and its pages show this as their load failure.
    if (!same_token(request.get_header_value("X-Quor-Token"), token))
      return answer(response, 403, "text/plain",
                    "missing or wrong token: open the address quor --serve printed, with its "
                    "?token=");
    std::optional<size_t> length = ConnectionStream::declared_length(request);
    if (!length) return answer(response, 411, "text/plain", "a call needs a Content-Length");
    if (*length > kMaxCallBytes) return answer(response, 413, "text/plain", kCallTooLarge);
    std::string body;
    body.reserve(*length);
    bool whole = read_body([&body](const char* data, size_t size) {
      body.append(data, size);
      return body.size() <= kMaxCallBytes;
    });
    if (body.size() > kMaxCallBytes) return answer(response, 413, "text/plain", kCallTooLarge);
    if (!whole) return answer(response, 400, "text/plain", "the call's body was cut short");
    CallOutcome outcome = dispatcher.dispatch(request.matches[1], Caller{"main", true},
                                              std::move(body), lower_case_headers(request.headers));
    answer(response, outcome.status, outcome.content_type, std::move(outcome.body));
  });

  SignalPipe signals;
  std::printf("QUOR listening on http://127.0.0.1:%d/?token=%s\n", listener.port(), token.c_str());
  std::fflush(stdout);
  server.serve(listener, signals.read_end());
}

}  // namespace quor
