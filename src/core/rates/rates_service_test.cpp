/*
 * Tests one request at a time against a local stub, with no store and no saved rates involved. The
 * stub is told what to answer for a base, the service is asked, and the test checks the rates or
 * the exact failure text. Where nothing may be sent, the stub's list of targets must stay empty.
 */
#include "core/rates/rates_service.h"

#include "core/rates/rates_errors.h"
#include "core/rates/rates_test_stub.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

std::string failure(const RatesService& service, const std::string& base) {
  // Stays false throughout, so no failure told here comes from a cancelled request.
  std::atomic<bool> cancel{false};
  try {
    service.fetch_latest_rates(base, cancel);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no failure";
}

TEST(RatesService, AsksForTheBaseAloneAndTakesRatesAndDate) {
  RatesStub stub;
  stub.serve("USD", Json::parse(R"({"USD":1,"ZAR":18.25})"), "2025-03-01");
  std::atomic<bool> cancel{false};
  LatestRates latest = RatesService(stub.origin()).fetch_latest_rates("USD", cancel);
  EXPECT_EQ(latest.rates.dump(), R"({"USD":1,"ZAR":18.25})");
  EXPECT_EQ(latest.as_of, "2025-03-01");
  EXPECT_EQ(stub.targets(), std::vector<std::string>{"/v4/latest/USD"});

  // A null date must not fail the request; it is read as no date.
  stub.reply("EUR", {200, R"({"rates":{"EUR":1},"date":null})"});
  EXPECT_EQ(RatesService(stub.origin()).fetch_latest_rates("EUR", cancel).as_of, "");
}

TEST(RatesService, TellsEachFailure) {
  RatesStub stub;
  RatesService service(stub.origin());
  // The body alone would be accepted, so this shows that the status decides first.
  stub.reply("AAA", {500, R"({"rates":{"AAA":1}})"});
  stub.reply("BBB", {200, R"({"result":"success"})"});
  // `rates` is present but is a list, which could not be searched by currency code.
  stub.reply("CCC", {200, R"({"rates":[1,2]})"});
  stub.reply("DDD", {200, "<html>busy</html>"});
  EXPECT_EQ(failure(service, "AAA"), kCouldNotFetchRate);
  EXPECT_EQ(failure(service, "BBB"), kCouldNotFetchRate);
  EXPECT_EQ(failure(service, "CCC"), kCouldNotFetchRate);
  EXPECT_EQ(failure(service, "DDD"), kUnreadableRates);
  EXPECT_EQ(failure(service, "EEE"), kCouldNotFetchRate) << "404";
  stub.stop();
  // With the stub gone the connection is refused. That is told in the library's words and not as
  // being offline.
  EXPECT_NE(failure(service, "USD").find("Couldn't connect"), std::string::npos)
      << failure(service, "USD");
}

// Without a network the user reads the offline text, not the network library's words; the
// reserved name never resolves.
TEST(RatesService, NoResolvableNameIsOffline) {
  RatesService service("https://quor-rates.invalid", std::chrono::milliseconds(5000));
  EXPECT_EQ(failure(service, "USD"), offline_rates_message());
}

// A restored backup can hold any text as the home currency, and the base becomes part of the
// request address.
TEST(RatesService, SendsNothingButThreeCapitalLetters) {
  RatesStub stub;
  RatesService service(stub.origin());
  // Covers a path, a query, lower case, lengths 2, 4 and 0, and a space within three characters.
  // Each must give the refusal text with the base quoted in it.
  for (const char* base : {"ZA/../x", "ZAR?key=1", "zar", "ZA", "ZARR", "", "Z R"})
    EXPECT_EQ(failure(service, base), NotACurrencyCode(base).what());
  EXPECT_TRUE(stub.targets().empty());
}

TEST(RatesService, GivesUpOnAnAnswerThatDoesNotCome) {
  RatesStub stub;
  stub.serve("USD", Json::parse(R"({"USD":1})"));
  // The answer exists but is held back, so only the 200 ms limit can end the request.
  stub.hold();
  EXPECT_NE(
      failure(RatesService(stub.origin(), std::chrono::milliseconds(200)), "USD").find("timed out"),
      std::string::npos);
}

TEST(RatesService, TakesOnlyHttpsOrTheLoopbackStub) {
  for (const char* origin : {"https://api.example.com", "https://api.example.com:8443",
                             "http://127.0.0.1:4000", "http://localhost", "http://[::1]:80"})
    EXPECT_NO_THROW(RatesService{origin}) << origin;
  for (const char* origin :
       {"http://api.example.com", "https://api.example.com/v4", "https://user@api.example.com",
        "ftp://127.0.0.1", "127.0.0.1:4000", "http://127.0.0.1.example.com", ""})
    EXPECT_THROW(RatesService{origin}, std::invalid_argument) << origin;
}

}  // namespace
}  // namespace quor::finance
