#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quor::finance {

// The exchange-rate client's fixed texts, as the pages show them.

// The service answered, but not with rates: a failing HTTP status, or no `rates` object.
inline constexpr const char* kCouldNotFetchRate = "Could not fetch exchange rate";

// The service's answer is not JSON.
inline constexpr const char* kUnreadableRates =
    "The exchange-rate service sent an answer that could not be read";

// No saved rates and no network.
std::string offline_rates_message();

// The request could not leave the machine: no name could be resolved, or no network reaches
// the service. Its text is the offline message, never the network library's own words.
class NoNetwork : public std::runtime_error {
 public:
  NoNetwork();
};

// The snapshot has no usable rate for the target code: "No rate found for <CODE>".
class NoRateFound : public std::runtime_error {
 public:
  explicit NoRateFound(std::string_view code);
};

// A base that is not three capital letters, refused before it goes into a request address.
class NotACurrencyCode : public std::invalid_argument {
 public:
  explicit NotACurrencyCode(std::string_view text);
};

}  // namespace quor::finance
