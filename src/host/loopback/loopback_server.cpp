#include "host/loopback/loopback_server.h"

#include "host/asset_protocol.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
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

// Stops the server on SIGINT or SIGTERM. Libraries may start threads before main, so the
// signal can land on any thread: its handler only writes one byte to a pipe, and a waiting
// thread stops the server.
class SignalStop {
 public:
  explicit SignalStop(httplib::Server& server) {
    if (pipe(wake_) != 0) throw std::runtime_error("cannot create a pipe");
    write_end_ = wake_[1];
    struct sigaction action {};
    action.sa_handler = [](int) {
      char byte = 1;
      [[maybe_unused]] ssize_t ignored = write(write_end_, &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
    waiter_ = std::thread([this, &server] {
      char byte = 0;
      while (read(wake_[0], &byte, 1) < 0 && errno == EINTR) {
      }
      server.stop();
    });
  }
  ~SignalStop() {
    char byte = 0;
    [[maybe_unused]] ssize_t ignored = write(wake_[1], &byte, 1);
    waiter_.join();
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    close(wake_[0]);
    close(wake_[1]);
  }

 private:
  static inline int write_end_ = -1;
  int wake_[2] = {-1, -1};
  std::thread waiter_;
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
  httplib::Server server;
  // Without it a call on a kept-alive connection (every call a browser makes after its first)
  // waited out the peer's delayed acknowledgement: 42 ms against 1 ms on a fresh connection.
  server.set_tcp_nodelay(true);
  const std::string token = new_token();
  int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : port;
  if (port != 0 && !server.bind_to_port("127.0.0.1", port))
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  if (bound < 0) throw std::runtime_error("cannot listen on 127.0.0.1");

  const std::string suffix = ":" + std::to_string(bound);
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

  server.Post(R"(/ipc/(.+))", [&](const httplib::Request& request, httplib::Response& response) {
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
    CallOutcome outcome = dispatcher.dispatch(request.matches[1], Caller{"main", true},
                                              request.body, lower_case_headers(request.headers));
    answer(response, outcome.status, outcome.content_type, std::move(outcome.body));
  });

  SignalStop stop(server);
  std::printf("QUOR listening on http://127.0.0.1:%d/?token=%s\n", bound, token.c_str());
  std::fflush(stdout);
  server.listen_after_bind();
}

}  // namespace quor
