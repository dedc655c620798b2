/*
 * Builds the texts of the exchange-rate errors. The offline text has one source, so a failed
 * request and an empty store read the same to the user, while the other two name the offending
 * code.
 */
#include "core/rates/rates_errors.h"

namespace quor::finance {

std::string offline_rates_message() {
  return "You're offline and no saved exchange rates exist yet. Connect to the internet once to "
         "download rates, then conversions keep working offline.";
}

NoNetwork::NoNetwork() : std::runtime_error(offline_rates_message()) {}

NoRateFound::NoRateFound(std::string_view code)
    : std::runtime_error("No rate found for " + std::string(code)) {}

NotACurrencyCode::NotACurrencyCode(std::string_view text)
    : std::invalid_argument("\"" + std::string(text) +
                            "\" is not a currency code (three capital letters, such as ZAR)") {}

}  // namespace quor::finance
