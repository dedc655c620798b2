#pragma once

#include "config/application_record.h"
#include "core/rates/rates_auto_refresh.h"
#include "core/rates/rates_client.h"

#include <string>

namespace quor {

// The environment variable that points the exchange-rate client at a stub service; only the
// --test-hooks mode reads it, and only a loopback address is taken.
inline constexpr const char* kRatesServiceVariable = "QUOR_RATES_SERVICE";

// The origin the exchange-rate client asks: the application record's service, or under
// --test-hooks the one QUOR_RATES_SERVICE names. Throws std::invalid_argument when that names
// anything but http(s) on 127.0.0.1, localhost or [::1].
std::string rates_service_origin(const config::ApplicationRecord& record, bool test_hooks);

// The exchange-rate client on the process's store, and its automatic refresh, which starts at
// once. Declared in this order so the refresh stops before the client goes.
struct ExchangeRates {
  ExchangeRates(const config::ApplicationRecord& record, bool test_hooks);

  finance::RatesClient client;
  finance::RatesAutoRefresh refresh;
};

}  // namespace quor
