/*
 * Turns construction, elapsed time, window focus and a return from offline into one step: read the
 * home currency and hand it to the client, which limits the requests.
 */
#include "core/rates/rates_auto_refresh.h"

#include "core/store/settings.h"

#include <chrono>

namespace quor::finance {

// The timer thread is the last member, so the mutex, condition variable and flag exist before it
// runs.
RatesAutoRefresh::RatesAutoRefresh(RatesClient& client, DataStore& store)
    : client_(client), store_(store), timer_([this] { run_timer(); }) {}

RatesAutoRefresh::~RatesAutoRefresh() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  timer_.join();
}

void RatesAutoRefresh::network_changed(bool online) {
  bool was_online = client_.set_online(online);
  if (online && !was_online) tick();
}

void RatesAutoRefresh::window_focused() {
  tick();
}

void RatesAutoRefresh::tick() {
  try {
    std::optional<std::string> currency = store_.database().read(
        [](Connection& connection) { return get_setting(connection, "currency"); });
    client_.refresh_rates_in_background(currency && !currency->empty() ? *currency : "ZAR");
  } catch (const std::exception&) {
    // An automatic refresh reports nothing (an unopened database included); the next trigger
    // tries again.
  }
}

void RatesAutoRefresh::run_timer() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // The tick reads the database, so it runs unlocked and the destructor can set the flag
    // meanwhile.
    lock.unlock();
    tick();
    lock.lock();
    wake_.wait_for(lock, std::chrono::milliseconds(FX_AUTO_REFRESH_MS),
                   [this] { return stopping_; });
  }
}

}  // namespace quor::finance
