/*
 * Drives the automatic refresh against a stub server and counts the requests that reach it. The
 * clock is a variable the tests move by hand, so the throttle can be passed without waiting, while
 * the timer thread itself is real. Each test therefore lets the background refresh finish before
 * it counts.
 */
#include "core/rates/rates_auto_refresh.h"

#include "core/rates/rates_commands.h"
#include "core/rates/rates_test_stub.h"
#include "core/store/settings.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

constexpr InstantMs kNow = 1'740'826'800'000;  // 2025-03-01T11:00:00.000Z

class RatesAutoRefreshTest : public ::testing::Test {
 protected:
  // Waits for the refresh that `expected` requests in all should have started.
  void expect_requests(std::size_t expected) {
    // The first tick runs on another thread, so the request has to be awaited before the wait
    // below can know of a refresh. With none expected there is nothing to await.
    if (expected > 0) {
      ASSERT_TRUE(stub.wait_for_requests(expected));
    }
    client.wait_for_background_refresh();
    EXPECT_EQ(stub.targets().size(), expected);
  }

  // The order matters: the client is built from the store, the stub's origin and the clock, and
  // being last it is destroyed first, which joins its refresh thread while the others still exist.
  quor::testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  std::atomic<InstantMs> now{kNow};
  RatesStub stub;
  RatesClient client{store, RatesService(stub.origin()), [this] { return now.load(); }};
};

TEST_F(RatesAutoRefreshTest, RefreshesTheHomeCurrencyAtStartFocusAndReconnection) {
  stub.reply("ZAR", {503, "{}"});  // keeps the cache empty, so nothing but the throttle holds
  RatesAutoRefresh refresh(client, store);
  expect_requests(1);
  EXPECT_EQ(stub.targets().front(), "/v4/latest/ZAR");

  // The clock has not moved since the first refresh, so the throttle swallows this trigger.
  refresh.window_focused();
  expect_requests(1);
  // 61 seconds take the clock just past the one-minute throttle.
  now += 61'000;
  refresh.window_focused();
  expect_requests(2);

  now += 61'000;
  refresh.network_changed(true);  // online already: nothing came back
  expect_requests(2);
  refresh.network_changed(false);
  expect_requests(2);
  refresh.network_changed(true);
  expect_requests(3);
}

TEST_F(RatesAutoRefreshTest, TakesTheBaseFromTheCurrencySetting) {
  store.database().write([](Connection& db) { set_setting(db, "currency", "USD"); });
  RatesAutoRefresh refresh(client, store);
  expect_requests(1);
  EXPECT_EQ(stub.targets().front(), "/v4/latest/USD");
}

TEST_F(RatesAutoRefreshTest, AHomeCurrencyThatIsNoCodeMakesNoRequest) {
  // The setting is not empty, so the default currency does not step in and this text reaches the
  // client as the base.
  store.database().write([](Connection& db) { set_setting(db, "currency", "ZA/../x"); });
  RatesAutoRefresh refresh(client, store);
  now += 61'000;
  refresh.window_focused();  // runs after the first tick has passed the throttle
  expect_requests(0);
}

TEST_F(RatesAutoRefreshTest, ThePageReachesTheClientThroughTheFinanceSet) {
  stub.serve("USD", Json::parse(R"({"USD":1,"ZAR":18.5})"));
  RatesAutoRefresh refresh(client, store);
  CommandSet set("finance");
  add_rates_commands(set, client, refresh);
  auto call = [&](const std::string& name, Json args) {
    Invocation invocation{Args("plugin:finance|" + name, std::move(args)), {}, {}};
    return std::get<Json>(set.find(name)->run(invocation));
  };
  // The amount is multiplied by the quoted rate: 2 * 18.5 = 37. The time is that of the fake
  // clock.
  EXPECT_EQ(call("convert_amount", {{"amount", 2}, {"from", "USD"}, {"to", "ZAR"}}).dump(),
            R"({"rate":18.5,"converted":37.0,"fetchedAt":"2025-03-01T11:00:00.000Z",)"
            R"("source":"live"})");
  EXPECT_EQ(call("fetch_rate", {{"from", "ZAR"}, {"to", "USD"}}), 1 / 18.5);
  // A fresh saved snapshot answers whatever base is asked for, so EUR is served from the cache.
  Json snapshot = call("get_rates_snapshot", {{"base", "EUR"}});
  EXPECT_EQ(snapshot["source"], "cache");
  EXPECT_EQ(snapshot["snapshot"], call("read_rates_cache", Json::object()));
  EXPECT_EQ(call("converter_currencies", Json::object()).size(), 10u);
  EXPECT_EQ(call("rates_network_changed", {{"online", false}}), nullptr);
  EXPECT_FALSE(client.online());
  EXPECT_THROW(call("rates_network_changed", Json::object()), CommandError);
}

}  // namespace
}  // namespace quor::finance
