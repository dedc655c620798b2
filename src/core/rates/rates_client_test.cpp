/*
 * Runs the rate client against a real store in a temporary folder, a local stub in place of the
 * service and a clock the tests move by hand. A typical test saves a snapshot of a chosen age,
 * sets what the stub answers or takes the network away, asks for a rate, and then checks the
 * value, its source and the requests the stub saw. The age picks the path: under 6 hours no
 * request, under 7 days an answer plus a background refresh, older a request first. Tests that
 * start a refresh wait for it before they count requests or read the new snapshot.
 */
#include "core/rates/rates_client.h"

#include "core/rates/rates_errors.h"
#include "core/rates/rates_test_stub.h"
#include "core/sqlite/query.h"
#include "core/store/settings.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

constexpr InstantMs kNow = 1'740'826'800'000;  // 2025-03-01T11:00:00.000Z
constexpr InstantMs kHour = 3'600'000;
constexpr InstantMs kDay = 24 * kHour;

// One USD is 18.5 ZAR or 0.92 EUR, so ZAR to EUR has to go through the base: 0.92 / 18.5, about
// 0.0497.
const char* const kUsdRates = R"({"USD":1,"ZAR":18.5,"EUR":0.92})";

class RatesClientTest : public ::testing::Test {
 protected:
  // A snapshot saved `age` ago, as the client would have saved it.
  void save_cache(const std::string& base, const char* rates, InstantMs age) {
    // The age goes into `fetchedAt` alone. `asOf` can stay fixed because the age of a snapshot is
    // not worked out from it.
    save_setting(to_json(RatesSnapshot{base, Json::parse(rates), format_iso_instant(now - age),
                                       "2025-02-01"})
                     .dump());
  }
  void save_setting(const std::string& text) {
    // Writes past the client under the client's own key, so a test can also store text that a
    // successful request would not have produced.
    store.database().write([&](Connection& db) { set_setting(db, kRatesCacheKey, text); });
  }
  std::optional<std::string> saved() {
    return store.database().read([](Connection& db) { return get_setting(db, kRatesCacheKey); });
  }
  // No network at all: the stub gone and the web view reporting offline.
  void go_offline() {
    stub.stop();
    // With the stub stopped, a request is refused, which by itself is reported as a connection
    // error. Only this flag turns that failure into the offline message.
    client.set_online(false);
  }
  // Gives the text of the failure, or a text that matches no expected message, so a question that
  // wrongly succeeds fails the comparison.
  std::string failure(const std::string& from, const std::string& to) {
    try {
      client.get_rate_quote(from, to);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no failure";
  }

  quor::testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  // Atomic because a refresh thread may read the clock while the test moves it.
  std::atomic<InstantMs> now{kNow};
  RatesStub stub;
  // Declared last so that it is destroyed first: its destructor waits for a running refresh, and
  // that thread may still need the store, the stub and the clock.
  RatesClient client{store, RatesService(stub.origin()), [this] { return now.load(); }};
};

TEST_F(RatesClientTest, AnUnknownPairIsFetchedAnsweredLiveAndSaved) {
  stub.serve("USD", Json::parse(kUsdRates));
  ConversionResult result = client.convert_amount(10, "USD", "ZAR");
  EXPECT_EQ(result.rate, 18.5);
  // Both 18.5 and 185 are exact in binary, so plain equality holds here. Rates that come from a
  // division are compared with EXPECT_DOUBLE_EQ.
  EXPECT_EQ(result.converted, 185);
  EXPECT_EQ(result.source, RateSource::live);
  EXPECT_EQ(result.fetched_at, "2025-03-01T11:00:00.000Z");
  // The saved text is compared as a whole, so the order of the keys counts too, including the
  // order of the rates.
  EXPECT_EQ(saved(), R"({"base":"USD","rates":{"USD":1,"ZAR":18.5,"EUR":0.92},)"
                     R"("fetchedAt":"2025-03-01T11:00:00.000Z","asOf":"2025-03-01"})");
}

TEST_F(RatesClientTest, AFreshCacheAnswersWithoutARequest) {
  // 3 hours is inside the 6-hour limit, and the snapshot can answer ZAR to EUR although its base
  // is USD.
  save_cache("USD", kUsdRates, 3 * kHour);
  RateQuote quote = client.get_rate_quote("ZAR", "EUR");
  EXPECT_DOUBLE_EQ(quote.rate, 0.92 / 18.5);
  EXPECT_EQ(quote.source, RateSource::cache);
  EXPECT_EQ(quote.fetched_at, "2025-03-01T08:00:00.000Z");
  EXPECT_TRUE(stub.targets().empty());
}

TEST_F(RatesClientTest, ASameCodeQuestionNeedsNeitherCacheNorNetwork) {
  // Nothing is saved and nothing can be fetched, so an answer can only come from the rule that a
  // currency is worth 1 of itself.
  go_offline();
  RateQuote quote = client.get_rate_quote("USD", "USD");
  EXPECT_EQ(quote.rate, 1);
  EXPECT_EQ(quote.source, RateSource::cache);
  EXPECT_EQ(quote.fetched_at, "");
}

// The refresh fails here, so the cache stays old and only the throttle and the single flight
// keep the second and third questions from asking again.
TEST_F(RatesClientTest, AnAgingCacheAnswersAtOnceAndRefreshesOnceAMinute) {
  // 3 days lies between the 6-hour and 7-day limits: the saved rates answer and a refresh starts
  // behind them.
  save_cache("USD", kUsdRates, 3 * kDay);
  stub.reply("ZAR", {503, "{}"});
  EXPECT_DOUBLE_EQ(client.fetch_rate("ZAR", "EUR"), 0.92 / 18.5);
  client.wait_for_background_refresh();
  // The refresh asks for the source currency of the question, ZAR, and not for the saved base,
  // USD.
  EXPECT_EQ(stub.targets(), std::vector<std::string>{"/v4/latest/ZAR"});

  // 10 s after the last start is inside the 60 s pause, so the count of requests stays at one.
  now += 10'000;
  EXPECT_DOUBLE_EQ(client.fetch_rate("ZAR", "EUR"), 0.92 / 18.5);
  client.wait_for_background_refresh();
  EXPECT_EQ(stub.targets().size(), 1u);

  // The stub now keeps its answer back. At 70 s after the first start a second refresh may begin,
  // and it hangs until the release.
  stub.hold();
  now += 60'000;
  client.fetch_rate("ZAR", "EUR");
  // Makes sure the second refresh has reached the stub before the clock moves on; otherwise the
  // next question could not prove that a running refresh blocks another.
  ASSERT_TRUE(stub.wait_for_requests(2));
  now += 60'000;
  client.fetch_rate("USD", "EUR");  // a minute later, but the last refresh is still running
  stub.release();
  client.wait_for_background_refresh();
  EXPECT_EQ(stub.targets().size(), 2u);
}

TEST_F(RatesClientTest, TheBackgroundRefreshReplacesTheCache) {
  save_cache("USD", kUsdRates, 3 * kDay);
  stub.serve("ZAR", Json::parse(R"({"ZAR":1,"EUR":0.05})"));
  // The first answer still carries the old time, 3 days before 1 March, because the question does
  // not wait for the refresh it starts.
  EXPECT_EQ(client.get_rate_quote("ZAR", "EUR").fetched_at, "2025-02-26T11:00:00.000Z");
  client.wait_for_background_refresh();
  RateQuote quote = client.get_rate_quote("ZAR", "EUR");
  // The new snapshot has base ZAR, so the rate is read directly as 0.05 and no longer derived from
  // the USD rates.
  EXPECT_EQ(quote.rate, 0.05);
  EXPECT_EQ(quote.fetched_at, "2025-03-01T11:00:00.000Z");
}

TEST_F(RatesClientTest, AnOldCacheIsTheFallbackWhenTheServiceCannotAnswer) {
  // 8 days is past the 7-day limit, so the service is asked first and the saved rates are used
  // only once that request has failed.
  save_cache("USD", kUsdRates, 8 * kDay);
  go_offline();
  RateQuote quote = client.get_rate_quote("ZAR", "EUR");
  EXPECT_DOUBLE_EQ(quote.rate, 0.92 / 18.5);
  EXPECT_EQ(quote.source, RateSource::cache);
  EXPECT_EQ(quote.fetched_at, "2025-02-21T11:00:00.000Z");
}

TEST_F(RatesClientTest, AnOldCacheIsAskedAboutFirstAndReplaced) {
  save_cache("USD", kUsdRates, 8 * kDay);
  stub.serve("ZAR", Json::parse(R"({"ZAR":1,"EUR":0.05})"));
  // Unlike the 3-day case, this question waits for the service, so the first answer is already the
  // new rate.
  RateQuote quote = client.get_rate_quote("ZAR", "EUR");
  EXPECT_EQ(quote.rate, 0.05);
  EXPECT_EQ(quote.source, RateSource::live);
}

// A request that hangs must not hang the conversion: it ends like any network failure.
TEST_F(RatesClientTest, ARequestThatTimesOutFallsBackToTheCache) {
  // A second client on the same store, with a 200 ms limit so that the test need not wait for the
  // default 15 s.
  RatesClient impatient{store, RatesService(stub.origin(), std::chrono::milliseconds(200)),
                        [this] { return now.load(); }};
  save_cache("USD", kUsdRates, 8 * kDay);
  stub.hold();
  RateQuote quote = impatient.get_rate_quote("USD", "ZAR");
  EXPECT_EQ(quote.rate, 18.5);
  EXPECT_EQ(quote.source, RateSource::cache);
}

TEST_F(RatesClientTest, AFetchedAtThatIsNoDateIsNeverFreshButStillTheFallback) {
  save_setting(R"({"base":"USD","rates":{"USD":1,"ZAR":18.5},"fetchedAt":"today"})");
  stub.serve("USD", Json::parse(R"({"USD":1,"ZAR":19})"));
  EXPECT_EQ(client.fetch_rate("USD", "ZAR"), 19);

  // Saved again because the successful request above replaced the snapshot. Without a readable
  // time its age is unknown, which does not stop it from serving as the fallback.
  save_setting(R"({"base":"USD","rates":{"USD":1,"ZAR":18.5},"fetchedAt":"today"})");
  go_offline();
  EXPECT_EQ(client.fetch_rate("USD", "ZAR"), 18.5);
}

TEST_F(RatesClientTest, WithoutAUsableCacheTheFailureIsTold) {
  EXPECT_EQ(failure("USD", "ZAR"), kCouldNotFetchRate) << "the stub has no USD answer";
  stub.serve("USD", Json::parse(kUsdRates));
  // This request succeeds and its rates are saved, but they have no XYZ, so the failure is about
  // the code and no longer about the service.
  EXPECT_EQ(failure("USD", "XYZ"), "No rate found for XYZ");

  save_cache("EUR", R"({"EUR":1,"GBP":0.8})", 8 * kDay);
  go_offline();
  EXPECT_EQ(failure("USD", "XYZ"), "No rate found for XYZ")
      << "the old cache comes back from the failed request, without the pair";
  ASSERT_NO_THROW(
      store.database().write([](Connection& db) { delete_setting(db, kRatesCacheKey); }));
  EXPECT_EQ(failure("USD", "ZAR"), offline_rates_message());
  client.set_online(true);
  // The stub is still stopped, but the client believes it is online, so the network library's own
  // text comes through instead of the offline message.
  EXPECT_NE(failure("USD", "ZAR").find("Couldn't connect"), std::string::npos);
}

TEST_F(RatesClientTest, AnUnforcedSnapshotKeepsAFreshCacheOfAnotherBase) {
  save_cache("EUR", R"({"EUR":1,"GBP":0.8})", kHour);
  stub.serve("USD", Json::parse(kUsdRates));
  // Callers must look at the base of the answer: a fresh EUR snapshot is returned although USD was
  // asked for.
  SnapshotAnswer unforced = client.get_rates_snapshot("USD");
  EXPECT_EQ(unforced.snapshot.base, "EUR");
  EXPECT_EQ(unforced.source, RateSource::cache);
  EXPECT_TRUE(stub.targets().empty());
  // A quote is stricter than a snapshot: EUR and GBP rates cannot give USD to ZAR, so the service
  // is asked even though the saved snapshot is only an hour old.
  EXPECT_EQ(client.get_rate_quote("USD", "ZAR").source, RateSource::live);
  EXPECT_EQ(client.read_rates_cache()->base, "USD");
}

TEST_F(RatesClientTest, ABaseThatIsNoCodeNeverReachesTheNetwork) {
  // With nothing saved the refusal of the base reaches the caller. Once a snapshot exists, the
  // same refusal is treated like any failed request and the snapshot is returned, even with
  // `force`.
  EXPECT_THROW(client.get_rates_snapshot("ZA/../x", {.force = true}), NotACurrencyCode);
  save_cache("USD", kUsdRates, 8 * kDay);
  EXPECT_EQ(client.get_rates_snapshot("ZA/../x", {.force = true}).snapshot.base, "USD");
  // The message names the target, EUR, although it is the source that has no rate.
  EXPECT_EQ(failure("ZA/../x", "EUR"), "No rate found for EUR");
  EXPECT_TRUE(stub.targets().empty());
}

TEST_F(RatesClientTest, RatesThatCannotBeSavedAreStillAnswered) {
  save_cache("USD", kUsdRates, 8 * kDay);
  // SQLite undoes a statement that meets RAISE(ABORT) and reports an error, so the new rates fail
  // to save while the row written above keeps its 18.5.
  store.database().write([](Connection& db) {
    execute(db,
            "CREATE TRIGGER refuse_rates BEFORE UPDATE ON settings"
            " WHEN NEW.key = 'fx_rates_cache' BEGIN SELECT RAISE(ABORT, 'disk full'); END",
            {});
  });
  stub.serve("USD", Json::parse(R"({"USD":1,"ZAR":19})"));
  RateQuote quote = client.get_rate_quote("USD", "ZAR");
  EXPECT_EQ(quote.rate, 19);
  EXPECT_EQ(quote.source, RateSource::live);
  // The live answer was 19, but the store still holds the old snapshot, so a later question finds
  // the 8-day-old rates again.
  EXPECT_EQ(client.read_rates_cache()->rates["ZAR"], 18.5);
}

}  // namespace
}  // namespace quor::finance
