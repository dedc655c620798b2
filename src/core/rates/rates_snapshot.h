#pragma once

#include "core/command/args.h"
#include "core/platform/instant.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quor::finance {

// A snapshot younger than this is used without any request (6 hours).
inline constexpr InstantMs FX_CACHE_FRESH_MS = 21'600'000;
// A snapshot younger than this is used at once while a background refresh runs (7 days).
inline constexpr InstantMs FX_CACHE_MAX_AGE_MS = 604'800'000;
// Period of the automatic refresh (6 hours).
inline constexpr InstantMs FX_AUTO_REFRESH_MS = 21'600'000;
// Least gap between two starts of a background refresh.
inline constexpr InstantMs FX_REFRESH_THROTTLE_MS = 60'000;

// The codes the currency pickers offer, in their order.
inline constexpr std::array<std::string_view, 10> CONVERTER_CURRENCIES = {
    "USD", "EUR", "GBP", "ZAR", "JPY", "AUD", "CAD", "INR", "NGN", "AED"};

// The settings key of the one cached answer.
inline constexpr std::string_view kRatesCacheKey = "fx_rates_cache";

// The one cached answer of the exchange-rate service.
struct RatesSnapshot {
  std::string base;        // the code the rates were asked for, as sent
  Json rates;              // code -> units per one `base`, exactly as the service sent them
  std::string fetched_at;  // when it was stored, "YYYY-MM-DDTHH:MM:SS.mmmZ"
  std::string as_of;       // the service's own date, or ""
};

// The snapshot as stored and answered: keys base, rates, fetchedAt, asOf in that order.
Json to_json(const RatesSnapshot& snapshot);

// The stored text as a snapshot: nullopt unless it is JSON whose `base` is a text, `rates` an
// object and `fetchedAt` a text. `asOf` is taken when it is a text, else "".
std::optional<RatesSnapshot> read_rates_snapshot(std::string_view stored);

// Milliseconds from `fetched_at` to `now`; nullopt when `fetched_at` reads as no date.
std::optional<InstantMs> snapshot_age(const RatesSnapshot& snapshot, InstantMs now);

// Whether the snapshot can answer `from` -> `to`: the codes are equal, or every rate the cross
// rate divides by or returns is a number above 0.
bool has_usable_rate(const RatesSnapshot& snapshot, std::string_view from, std::string_view to);

// Units of `to` per one `from`, through the snapshot's base. Only for a pair that
// has_usable_rate accepts (and that are not the same code).
double cross_rate(const RatesSnapshot& snapshot, std::string_view from, std::string_view to);

}  // namespace quor::finance
