#include "host/loopback/loopback_server.h"

#include "host/loopback/admission.h"
#include "host/loopback/connection_stream.h"
#include "host/loopback/connection_table.h"
#include "host/pages/asset_protocol.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <system_error>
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
// calls waited for 30 s. Here each connection has a thread of its own and a place in a table that
// gives the places of idle peers to new connections (connection_table.h), a request must arrive
// whole within its time and size (connection_stream.h), and a request is admitted or refused from
// its line and headers (admission.h). A refused request's body is never read: httplib's
// pre-routing hook answers before it reads one, and the connection is closed after the answer.
class LoopbackServer : public httplib::Server {
 public:
  explicit LoopbackServer(const Admission& admission) : admission_(admission) {
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      return refused(request, response) ? HandlerResponse::Handled : HandlerResponse::Unhandled;
    });
    // A peer that asks before it sends its body hears the refusal instead of "100 Continue".
    set_expect_100_continue_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
          return refused(request, response) ? response.status : 100;
        });
  }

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
      if (fd >= 0) {
        start_connection(fd);
      } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        // The waiting connection stays ready: without a pause the loop would spin on it until
        // connections that are closing give their descriptors back.
        poll(&watched[1], 1, 50);
      }
    }
    connections_.shut_all();
  }

 private:
  // More than a browser ever opens (six per host); idle peers past it only take each other's
  // places.
  static constexpr size_t kMaxConnections = 512;

  bool refused(const httplib::Request& request, httplib::Response& response) const {
    std::optional<Refusal> refusal = admission_.check(request);
    if (refusal) answer(response, refusal->status, "text/plain", std::move(refusal->text));
    return refusal.has_value();
  }

  void start_connection(int fd) {
    if (!connections_.add(fd)) {
      close(fd);
      return;
    }
    int on = 1;
    // Without it a call on a kept-alive connection waited out the peer's delayed
    // acknowledgement: 42 ms against 1 ms on a fresh connection.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    try {
      std::thread([this, fd] {
        serve_connection(fd);
        connections_.remove(fd);
      }).detach();
    } catch (const std::system_error&) {
      connections_.remove(fd);
    }
  }

  void serve_connection(int fd) {
    ConnectionStream stream(fd, [this, fd](bool on_peer) { connections_.waiting(fd, on_peer); });
    while (stream.await_request()) {
      bool peer_closes = false;
      bool head_read = false;
      bool turned_away = false;
      bool answered = process_request(stream, false, peer_closes, [&](httplib::Request& request) {
        head_read = true;
        // Answers on 127.0.0.1 gain nothing from compression, and httplib compresses with
        // Brotli at its slowest setting whenever the browser accepts it (load_dashboard at
        // 1 000 000 transactions: 155 ms against 25 ms plain).
        request.headers.erase("Accept-Encoding");
        if (admission_.check(request)) {
          turned_away = true;
          // httplib then tells the peer in the answer that the connection ends.
          request.headers.erase("Connection");
          request.set_header("Connection", "close");
        } else if (request.method == "POST") {
          connections_.carries_call(fd);
        }
        stream.expect_body(request);
      });
      if (!answered) return;
      // After a head httplib could not read, a refusal, or a body left unread, where the next
      // request would begin is unknown.
      if (!head_read || turned_away || !stream.request_read_whole()) return stream.linger();
      if (peer_closes) return;
    }
  }

  const Admission& admission_;
  ConnectionTable connections_{kMaxConnections};
};

}  // namespace

void run_loopback(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                  const EmbeddedStore& store, int port) {
  Listener listener(port);
  const std::string token = new_token();
  const Admission admission(listener.port(), token);
  LoopbackServer server(admission);

  server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    // The path as it was sent: the asset lookup decodes it once, as in the window.
    const std::string& sent = request.target.empty() ? request.path : request.target;
    HttpAnswer asset = serve_asset(store, record.production_policy, sent, admission.origin());
    for (const auto& [name, value] : asset.headers) response.set_header(name, value);
    answer(response, asset.status, asset.content_type, std::move(asset.body));
  });

  // Admitted, so its token, origin and declared length have passed.
  server.Post(R"(/ipc/(.+))", [&](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read_body) {
    std::string body;
    body.reserve(declared_length(request).value_or(0));
    bool whole = read_body([&body](const char* data, size_t size) {
      body.append(data, size);
      return true;
    });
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
