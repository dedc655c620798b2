/*
 * Checks which origin is chosen as the environment variable and the test-hooks flag vary, without
 * contacting a service.
 */
#include "host/exchange_rates.h"

#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(ExchangeRates, OnlyTheTestHooksModeTakesAStubServiceOnTheLoopbackAddress) {
  config::ApplicationRecord record = config::build_context();
  const std::string service = record.exchange_rate_service;
  {
    testing::ScopedEnv none(kRatesServiceVariable, std::nullopt);
    EXPECT_EQ(rates_service_origin(record, true), service);
  }
  testing::ScopedEnv stub(kRatesServiceVariable, "http://127.0.0.1:40123");
  EXPECT_EQ(rates_service_origin(record, false), service);
  EXPECT_EQ(rates_service_origin(record, true), "http://127.0.0.1:40123");
  // In turn: a named host, a private network address, a loopback address with a path, and a host
  // name that merely begins like one.
  for (const char* elsewhere : {"http://rates.example.com", "https://10.0.0.1",
                                "http://127.0.0.1:1/v4", "http://127.0.0.1.example.com"}) {
    testing::ScopedEnv other(kRatesServiceVariable, elsewhere);
    EXPECT_THROW(rates_service_origin(record, true), std::invalid_argument) << elsewhere;
    // Without test hooks a bad value is ignored, not reported.
    EXPECT_EQ(rates_service_origin(record, false), service);
  }
}

}  // namespace
}  // namespace quor
