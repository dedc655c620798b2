#pragma once

#include <functional>
#include <memory>

namespace quor::platform {

// Watches whether the system has a network: `changed` is called once with the state at start,
// before the constructor returns, and again at every change, on a thread of the watch's own.
// Destroying it stops the watch.
class NetworkWatch {
 public:
  explicit NetworkWatch(std::function<void(bool available)> changed);
  ~NetworkWatch();
  NetworkWatch(const NetworkWatch&) = delete;
  NetworkWatch& operator=(const NetworkWatch&) = delete;

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace quor::platform
