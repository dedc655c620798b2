#pragma once

#include "core/database/database.h"
#include "core/rates/rates_client.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quor::finance {

// Keeps the saved rates fresh while the program runs: a refresh for the home currency (the
// setting `currency`, "ZAR" when it is missing) at once, every 6 hours, when the network comes
// back and when the window regains focus. Every trigger passes through the client's throttle
// and single flight, so a burst of focus changes starts at most one request a minute. Failures
// are not reported. Destroying it stops the timer.
class RatesAutoRefresh {
 public:
  // Starts the timer, whose first tick runs at once on the timer's thread.
  RatesAutoRefresh(RatesClient& client, DataStore& store);
  ~RatesAutoRefresh();
  RatesAutoRefresh(const RatesAutoRefresh&) = delete;
  RatesAutoRefresh& operator=(const RatesAutoRefresh&) = delete;

  // The system or the page reports the network state; going from offline to online refreshes.
  void network_changed(bool online);
  // The window regained focus while its page is visible.
  void window_focused();

 private:
  void tick();
  void run_timer();

  RatesClient& client_;
  DataStore& store_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;  // guarded by mutex_
  std::thread timer_;
};

}  // namespace quor::finance
