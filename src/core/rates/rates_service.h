#pragma once

#include "core/command/args.h"

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

namespace quor::finance {

// What one answer of the service gives: `rates` unchanged, and its `date` or "".
struct LatestRates {
  Json rates;
  std::string as_of;
};

// A request that has not finished by then counts as a network failure.
inline constexpr std::chrono::milliseconds kRatesRequestTimeout{15'000};

// Three capital letters, the only text that goes into a request address.
bool is_currency_code(std::string_view text);

// The public exchange-rate service: GET <origin>/v4/latest/<BASE>, nothing else sent.
class RatesService {
 public:
  // `origin` is "https://host[:port]"; plain "http://" is taken only for the loopback host
  // (127.0.0.1, localhost, [::1]), where the tests' stub listens. Throws std::invalid_argument
  // for anything else.
  explicit RatesService(std::string origin,
                        std::chrono::milliseconds timeout = kRatesRequestTimeout);

  const std::string& origin() const { return origin_; }

  // The latest rates for `base`. Throws NotACurrencyCode before any request when `base` is not
  // three capital letters; kCouldNotFetchRate for a status outside 2xx or an answer without a
  // `rates` object; kUnreadableRates for an answer that is not JSON; NoNetwork when no name
  // resolves or no network reaches the service; the transfer's own error text for any other
  // failure (a refused connection, a timeout, `cancel` turning true while it runs).
  LatestRates fetch_latest_rates(const std::string& base, const std::atomic<bool>& cancel) const;

 private:
  std::string origin_;
  bool tls_ = true;
  std::chrono::milliseconds timeout_;
};

}  // namespace quor::finance
