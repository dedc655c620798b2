#pragma once

// A stand-in for the exchange-rate service on the loopback address, for the tests only: the
// core itself never includes an HTTP server.

#include "core/command/args.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quor::finance {

class RatesStub {
 public:
  struct Reply {
    int status = 200;
    std::string body;
  };

  RatesStub() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Reply reply = take(request.target);
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the rates stub cannot bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~RatesStub() {
    release();
    stop();
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // The service's usual answer for `base`: status 200 with `rates` and `date`.
  void serve(const std::string& base, Json rates, const std::string& date = "2025-03-01") {
    reply(base, {200, Json{{"result", "success"},
                           {"base_code", base},
                           {"date", date},
                           {"rates", std::move(rates)}}
                          .dump()});
  }

  // Any answer for `base`; a base with none gets 404.
  void reply(const std::string& base, Reply answer) {
    std::lock_guard lock(mutex_);
    replies_[base] = std::move(answer);
  }

  // Keeps every answer back until release(): a request that never finishes.
  void hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      holding_ = false;
    }
    changed_.notify_all();
  }

  // Closes the port: every request then fails to connect.
  void stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  // The request targets (path and query) in the order they came.
  std::vector<std::string> targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

  // Waits, at most 10 s, until `count` requests have come; false when they did not.
  bool wait_for_requests(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10),
                             [&] { return targets_.size() >= count; });
  }

 private:
  Reply take(const std::string& target) {
    std::unique_lock lock(mutex_);
    targets_.push_back(target);
    changed_.notify_all();
    changed_.wait(lock, [this] { return !holding_; });
    std::string base = target.substr(target.rfind('/') + 1);
    auto found = replies_.find(base);
    if (found == replies_.end()) return {404, R"({"result":"error"})"};
    return found->second;
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> targets_;
  bool holding_ = false;
};

}  // namespace quor::finance
