#pragma once

#include "core/database/database.h"
#include "core/platform/instant.h"
#include "core/rates/rates_service.h"
#include "core/rates/rates_snapshot.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quor::finance {

// Where a rate came from: an answer fetched for this question, or the saved snapshot.
enum class RateSource { live, cache };
const char* to_text(RateSource source);

struct SnapshotAnswer {
  RatesSnapshot snapshot;
  RateSource source = RateSource::cache;
};

struct SnapshotOptions {
  bool force = false;  // ask the service even when the saved snapshot is fresh
};

struct RateQuote {
  double rate = 1;  // units of the target currency per one unit of the source currency
  RateSource source = RateSource::cache;
  std::string fetched_at;  // the snapshot's, or "" for a same-currency question
};

struct ConversionResult {
  double rate = 1;
  double converted = 0;  // the amount times the rate, unrounded
  std::string fetched_at;
  RateSource source = RateSource::cache;
};

// The exchange-rate client: rate questions answered from the one saved snapshot in the setting
// `fx_rates_cache` while it is fresh enough, from the service otherwise, and from any usable
// snapshot when the service cannot answer.
//
// Rules it keeps:
//  1. Only a successful request writes the snapshot, and it replaces the earlier one whatever
//     its base.
//  2. A snapshot under 6 hours old answers without a request; under 7 days old it answers at
//     once and a background refresh starts; older (or with an unreadable `fetchedAt`) the
//     service is asked first.
//  3. Background refreshes start at most once per 60 s (counted from the last start) and never
//     two at a time; their failures are not reported and leave the snapshot as it was.
//  4. Every public function may be called from any thread.
class RatesClient {
 public:
  RatesClient(DataStore& store, RatesService service, InstantClock now = system_now_ms);
  // Cancels a background request still running and waits for it.
  ~RatesClient();
  RatesClient(const RatesClient&) = delete;
  RatesClient& operator=(const RatesClient&) = delete;

  // The saved snapshot, or nullopt when the setting holds none that is valid.
  std::optional<RatesSnapshot> read_rates_cache();

  // The saved snapshot while it is under 6 hours old (whatever its base) unless `force`;
  // otherwise the service's answer for `base`, saved and returned as "live". When the request
  // fails, the saved snapshot of any age as "cache", or the request's error when there is none.
  // A failure to save the new snapshot still answers it.
  SnapshotAnswer get_rates_snapshot(const std::string& base, SnapshotOptions options = {});

  // Units of `to` per one `from`, with its source and the snapshot's time. Throws
  // NoRateFound(to) when no snapshot has the pair, offline_rates_message() when offline with
  // no usable snapshot, or the request's error.
  RateQuote get_rate_quote(const std::string& from, const std::string& to);
  double fetch_rate(const std::string& from, const std::string& to);
  ConversionResult convert_amount(double amount, const std::string& from, const std::string& to);

  // Starts a refresh for `base` on a thread of its own unless one started less than 60 s ago
  // or one is still running; returns at once.
  void refresh_rates_in_background(const std::string& base);
  // Waits until no background refresh runs.
  void wait_for_background_refresh();

  // The network state the web view or the system last reported; online until told otherwise.
  // Returns the state before.
  bool set_online(bool online) { return online_.exchange(online); }
  bool online() const { return online_.load(); }

 private:
  void save_snapshot(const RatesSnapshot& snapshot);
  void run_background_refresh(const std::string& base);

  DataStore& store_;
  RatesService service_;
  InstantClock now_;
  std::atomic<bool> online_{true};
  std::atomic<bool> closing_{false};

  std::mutex mutex_;
  std::condition_variable refresh_done_;
  std::optional<InstantMs> last_refresh_start_;  // guarded by mutex_
  bool refreshing_ = false;                      // guarded by mutex_
  std::thread refresher_;                        // guarded by mutex_
};

}  // namespace quor::finance
