/*
 * Answers rate questions from a snapshot saved in the settings and from a rates service. A fresh
 * snapshot answers alone, an older one within the age limit answers while a background refresh
 * runs, and otherwise the service is asked first with the saved rates as fallback. Successful
 * requests overwrite the saved snapshot. The mutex guards the refresh thread, its running flag and
 * the throttle time, not the snapshot.
 */
#include "core/rates/rates_client.h"

#include "core/rates/rates_errors.h"
#include "core/store/settings.h"

namespace quor::finance {
namespace {

// An unknown age counts as too old, so such a snapshot is not taken as fresh.
bool younger_than(std::optional<InstantMs> age, InstantMs limit) {
  return age && *age < limit;
}

RateQuote quote_from(const RatesSnapshot& snapshot, const std::string& from, const std::string& to,
                     RateSource source) {
  return RateQuote{cross_rate(snapshot, from, to), source, snapshot.fetched_at};
}

}  // namespace

const char* to_text(RateSource source) {
  return source == RateSource::live ? "live" : "cache";
}

RatesClient::RatesClient(DataStore& store, RatesService service, InstantClock now)
    : store_(store), service_(std::move(service)), now_(std::move(now)) {}

RatesClient::~RatesClient() {
  // Set before the join: no new refresh starts once the flag is seen, and a fetch already running
  // was handed the same flag.
  closing_ = true;
  std::thread refresher;
  {
    std::lock_guard lock(mutex_);
    refresher = std::move(refresher_);
  }
  // Joined without the lock: the refresh takes it once more to mark itself done.
  if (refresher.joinable()) refresher.join();
}

std::optional<RatesSnapshot> RatesClient::read_rates_cache() {
  std::optional<std::string> stored = store_.database().read(
      [](Connection& connection) { return get_setting(connection, kRatesCacheKey); });
  if (!stored) return std::nullopt;
  return read_rates_snapshot(*stored);
}

void RatesClient::save_snapshot(const RatesSnapshot& snapshot) {
  std::string text = to_json(snapshot).dump();
  store_.database().write(
      [&](Connection& connection) { set_setting(connection, kRatesCacheKey, text); });
}

SnapshotAnswer RatesClient::get_rates_snapshot(const std::string& base, SnapshotOptions options) {
  std::optional<RatesSnapshot> cached = read_rates_cache();
  if (!options.force && cached && younger_than(snapshot_age(*cached, now_()), FX_CACHE_FRESH_MS))
    return {*cached, RateSource::cache};
  LatestRates latest;
  try {
    latest = service_.fetch_latest_rates(base, closing_);
  } catch (const std::exception&) {
    // This holds for forced requests too: a failed fetch yields the saved snapshot, marked as
    // cache, and the error gets out only when nothing is saved.
    if (cached) return {*cached, RateSource::cache};
    throw;
  }
  RatesSnapshot fresh{base, std::move(latest.rates), format_iso_instant(now_()),
                      std::move(latest.as_of)};
  try {
    save_snapshot(fresh);
  } catch (const std::exception&) {
    // The rates just fetched are right whether or not they could be saved; the saved
    // snapshot stays as it was and the next successful request saves again.
  }
  return {std::move(fresh), RateSource::live};
}

RateQuote RatesClient::get_rate_quote(const std::string& from, const std::string& to) {
  // The same currency needs neither cache nor network, and the empty time says that no snapshot
  // was involved.
  if (from == to) return RateQuote{1, RateSource::cache, ""};
  std::optional<RatesSnapshot> cached = read_rates_cache();
  bool usable = cached && has_usable_rate(*cached, from, to);
  if (usable) {
    std::optional<InstantMs> age = snapshot_age(*cached, now_());
    if (younger_than(age, FX_CACHE_FRESH_MS))
      return quote_from(*cached, from, to, RateSource::cache);
    // The caller gets the older rate at once; the refresh it starts serves later questions.
    if (younger_than(age, FX_CACHE_MAX_AGE_MS)) {
      refresh_rates_in_background(from);
      return quote_from(*cached, from, to, RateSource::cache);
    }
  }
  try {
    SnapshotAnswer answer = get_rates_snapshot(from, {.force = true});
    // The answer may be the saved snapshot again after a failed fetch, so it needs its own check
    // for both currencies.
    if (!has_usable_rate(answer.snapshot, from, to)) throw NoRateFound(to);
    return quote_from(answer.snapshot, from, to, answer.source);
  } catch (const NoRateFound&) {
    if (usable) return quote_from(*cached, from, to, RateSource::cache);
    throw;
  } catch (const std::exception&) {
    if (usable) return quote_from(*cached, from, to, RateSource::cache);
    // Being offline explains the failure better than the network error does, but it is told only
    // when no saved rate can answer.
    if (!online()) throw std::runtime_error(offline_rates_message());
    throw;
  }
}

double RatesClient::fetch_rate(const std::string& from, const std::string& to) {
  return get_rate_quote(from, to).rate;
}

ConversionResult RatesClient::convert_amount(double amount, const std::string& from,
                                             const std::string& to) {
  RateQuote quote = get_rate_quote(from, to);
  return ConversionResult{quote.rate, amount * quote.rate, quote.fetched_at, quote.source};
}

void RatesClient::refresh_rates_in_background(const std::string& base) {
  std::lock_guard lock(mutex_);
  InstantMs now = now_();
  if (last_refresh_start_ && now - *last_refresh_start_ < FX_REFRESH_THROTTLE_MS) return;
  // Stamped before the check for a running refresh, so a trigger that finds one running also
  // restarts the throttle period.
  last_refresh_start_ = now;
  if (refreshing_ || closing_) return;
  // The thread of the last refresh has finished its work; only its exit is left to join.
  if (refresher_.joinable()) refresher_.join();
  // Set under the lock before the thread exists, so a wait that begins right after this call
  // already sees the refresh.
  refreshing_ = true;
  refresher_ = std::thread([this, base] { run_background_refresh(base); });
}

void RatesClient::run_background_refresh(const std::string& base) {
  try {
    get_rates_snapshot(base, {.force = true});
  } catch (const std::exception&) {
    // A background refresh reports nothing: the saved snapshot stays as it was and the next
    // rate question or refresh asks again.
  }
  {
    // The last time this thread takes the lock, which is why the next refresh can join it while
    // holding the mutex.
    std::lock_guard lock(mutex_);
    refreshing_ = false;
  }
  refresh_done_.notify_all();
}

void RatesClient::wait_for_background_refresh() {
  std::unique_lock lock(mutex_);
  // The condition is tested before sleeping, so this returns at once when no refresh is running.
  refresh_done_.wait(lock, [this] { return !refreshing_; });
}

}  // namespace quor::finance
