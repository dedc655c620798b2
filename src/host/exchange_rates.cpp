/*
 * Chooses the origin for exchange rates and builds the client and its automatic refresh on it. An
 * unset or empty variable falls back to the application record.
 */
#include "host/exchange_rates.h"

#include "core/database/database.h"

#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace quor {

std::string rates_service_origin(const config::ApplicationRecord& record, bool test_hooks) {
  const char* stub = test_hooks ? std::getenv(kRatesServiceVariable) : nullptr;
  if (stub == nullptr || *stub == '\0') return record.exchange_rate_service;
  static const std::regex loopback(R"(https?://(127\.0\.0\.1|localhost|\[::1\])(:[0-9]{1,5})?)");
  if (!std::regex_match(stub, loopback))
    throw std::invalid_argument(std::string(kRatesServiceVariable) +
                                " must be a loopback origin such as http://127.0.0.1:8080, not \"" +
                                stub + "\"");
  return stub;
}

ExchangeRates::ExchangeRates(const config::ApplicationRecord& record, bool test_hooks)
    : client(data_store(), finance::RatesService(rates_service_origin(record, test_hooks))),
      refresh(client, data_store()) {}

}  // namespace quor
