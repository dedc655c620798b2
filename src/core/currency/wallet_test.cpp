#include "core/currency/wallet_store.h"

#include "core/database/database_test_fixture.h"
#include "core/store/settings.h"

#include <gtest/gtest.h>

namespace quor::tools {
namespace {

constexpr InstantMs kNow = 1767225600000;  // 2026-01-01T00:00:00Z
constexpr InstantMs kHour = 3600 * 1000;

class WalletTest : public testing::DatabaseTest {
 protected:
  void foreign(const std::string& date, const std::string& currency, double original, double rate) {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, account_id,"
            " original_currency, original_amount, exchange_rate)"
            " VALUES (?, 'Abroad', ?, 'expense', 1, ?, ?, ?)",
            {date, original * rate, currency, original, rate});
  }

  void snapshot(const std::string& base, Json rates) {
    set_setting(db, finance::kRatesCacheKey,
                finance::to_json({base, std::move(rates), "2025-12-31T20:15:30.000Z", ""}).dump());
  }

  WalletState load(InstantMs now = kNow) { return load_wallet(db, now); }
  std::string stored(std::string_view key) { return get_setting(db, key).value_or("(none)"); }
};

TEST_F(WalletTest, TheBuiltInTableSetsOnlyTheHomeCurrency) {
  set_setting(db, "currency", "USD");
  WalletState state = load();
  EXPECT_EQ(state.home, "USD");
  ASSERT_EQ(state.rates.size(), 15u);
  for (const WalletRate& rate : state.rates)
    EXPECT_EQ(rate.rate, rate.code == "USD" ? 1 : 0) << rate.code;
  EXPECT_EQ(state.add_currency, "EUR");
  EXPECT_EQ(state.stamp, "");
  EXPECT_FALSE(state.stale);
  EXPECT_TRUE(state.figures.rows.empty());
}

TEST_F(WalletTest, RatesFromTheSavedSnapshotWhateverItsBase) {
  snapshot("ZAR", {{"USD", 0.055}, {"EUR", 0}});
  WalletState state = add_wallet_holding(db, "USD", "100", kNow);
  EXPECT_NEAR(wallet_rate(state.rates, "USD"), 18.1818, 0.0001);
  EXPECT_EQ(wallet_rate(state.rates, "EUR"), 0);  // a rate of 0 is no rate
  EXPECT_EQ(state.stamp, "2025-12-31 20:15");
  ASSERT_EQ(state.figures.rows.size(), 1u);
  EXPECT_EQ(state.figures.rows[0].original_total, 100);
  EXPECT_NEAR(state.figures.rows[0].converted_total, 1818.18, 0.005);

  snapshot("USD", {{"ZAR", 18.2}});
  EXPECT_DOUBLE_EQ(wallet_rate(load().rates, "USD"), 18.2);
  // A stored table takes the place of the snapshot.
  set_setting(db, kWalletRatesKey,
              R"([{"code":"USD","rate":17,"name":"Renamed"},{"code":"XYZ","rate":3}])");
  WalletState saved = load();
  EXPECT_DOUBLE_EQ(wallet_rate(saved.rates, "USD"), 17);
  EXPECT_EQ(saved.rates[0].name, "US Dollar");
  EXPECT_EQ(saved.stamp, "");
}

TEST_F(WalletTest, RowsFromTransactionsAndManualHoldings) {
  set_setting(db, kWalletRatesKey, R"([{"code":"USD","rate":18},{"code":"GBP","rate":23}])");
  foreign("2025-05-01", "USD", -50, 18.4);
  foreign("2025-05-02", "GBP", 10, 23);
  foreign("2025-05-03", "USD", 30, 18.6);
  foreign("2025-05-04", "ZAR", 999, 1);  // the home currency is no wallet row
  add_wallet_holding(db, "EUR", "5", kNow);
  WalletState state = add_wallet_holding(db, "GBP", "90", kNow);

  ASSERT_EQ(state.figures.rows.size(), 3u);
  const WalletHolding& gbp = state.figures.rows[0];
  EXPECT_EQ(gbp.currency, "GBP");
  EXPECT_EQ(gbp.original_total, 100);
  EXPECT_EQ(gbp.manual_amount, 90);
  EXPECT_EQ(gbp.transaction_count, 1);
  const WalletHolding& usd = state.figures.rows[1];
  EXPECT_EQ(usd.currency, "USD");
  EXPECT_EQ(usd.original_total, 80);  // income and expenses both add
  EXPECT_EQ(usd.transaction_count, 2);
  EXPECT_NEAR(usd.avg_rate, 18.5, 1e-9);
  EXPECT_EQ(usd.converted_total, 80 * 18);
  // EUR has no rate: shown, left out of the total and named.
  EXPECT_EQ(state.figures.rows[2].currency, "EUR");
  EXPECT_EQ(state.figures.rows[2].converted_total, 0);
  EXPECT_EQ(state.figures.total, 2300 + 1440);
  EXPECT_EQ(state.figures.missing_rates, std::vector<std::string>{"EUR"});
  EXPECT_TRUE(state.manual);
}

// The currencies come in the order they first occur in the newest-first list: by each one's
// newest date, and on the same date by the later row.
TEST_F(WalletTest, CurrenciesByTheirNewestRow) {
  foreign("2025-06-01", "USD", 1, 18);
  foreign("2025-06-01", "GBP", 1, 23);
  foreign("2025-05-01", "EUR", 1, 20);
  foreign("2025-04-01", "USD", 1, 18);
  foreign("2025-06-02", "JPY", 1, 0.1);
  std::vector<std::string> order;
  for (const WalletHolding& row : load().figures.rows) order.push_back(row.currency);
  EXPECT_EQ(order, (std::vector<std::string>{"JPY", "GBP", "USD", "EUR"}));
}

TEST_F(WalletTest, HoldingsAddReplaceRemoveAndClear) {
  add_wallet_holding(db, "USD", "50", kNow);
  add_wallet_holding(db, "USD", "50", kNow);
  add_wallet_holding(db, "EUR", "1", kNow);
  EXPECT_EQ(stored(kWalletHoldingsKey), R"({"USD":100.0,"EUR":1.0})");
  set_wallet_holding(db, "USD", "70", kNow);
  EXPECT_EQ(stored(kWalletHoldingsKey), R"({"USD":70.0,"EUR":1.0})");

  struct Refused {
    std::function<void()> change;
    std::string text;
  };
  for (const Refused& r : std::vector<Refused>{
           {[&] { add_wallet_holding(db, "USD", "0", kNow); },
            "Enter a holding amount greater than 0."},
           {[&] { add_wallet_holding(db, "USD", "", kNow); },
            "Enter a holding amount greater than 0."},
           {[&] { add_wallet_holding(db, "ZAR", "5", kNow); }, "Pick a currency other than ZAR."},
           {[&] { set_wallet_holding(db, "USD", "0", kNow); }, "Enter an amount greater than 0."},
           {[&] { add_wallet_holding(db, "XYZ", "5", kNow); }, "\"XYZ\" is not a wallet currency"},
           // A holding's sum is bounded like any amount.
           {[&] { add_wallet_holding(db, "USD", "999999999999", kNow); }, "Amount is too large."},
       })
    EXPECT_EQ(testing::refusal_of(r.change), r.text);
  EXPECT_EQ(stored(kWalletHoldingsKey), R"({"USD":70.0,"EUR":1.0})");

  EXPECT_EQ(remove_wallet_holding(db, "USD", kNow).figures.rows.size(), 1u);
  WalletState cleared = clear_wallet_holdings(db, kNow);
  EXPECT_FALSE(cleared.manual);
  EXPECT_EQ(stored(kWalletHoldingsKey), "{}");
  // Unreadable holdings read as none, and the next change replaces them.
  set_setting(db, kWalletHoldingsKey, "{oops");
  EXPECT_FALSE(load().manual);
  add_wallet_holding(db, "GBP", "2", kNow);
  EXPECT_EQ(stored(kWalletHoldingsKey), R"({"GBP":2.0})");
}

TEST_F(WalletTest, StaleAfterADayOrUnderAnotherHome) {
  set_setting(db, kWalletRatesKey, "[]");
  set_setting(db, kWalletRatesUpdatedKey, "2025-12-31 00:00");
  EXPECT_FALSE(load(kNow - kHour).stale);  // 23 hours
  EXPECT_TRUE(load(kNow + kHour).stale);   // 25 hours
  save_wallet_rates(db, Json::parse(R"([{"code":"USD","rate":"18.50"}])"), kNow);
  EXPECT_EQ(stored(kWalletRatesUpdatedKey), "2026-01-01 00:00");
  EXPECT_EQ(stored(kWalletRatesHomeKey), "ZAR");
  EXPECT_FALSE(load().stale);

  set_setting(db, "currency", "USD");
  WalletState moved = load();
  EXPECT_TRUE(moved.stale);
  // The update keeps no rate in the old home's units: what the snapshot lacks is not set.
  WalletState updated =
      take_snapshot_rates(db, {"USD", {{"EUR", 0.8}}, "2026-01-01T00:00:00.000Z", ""}, kNow);
  EXPECT_FALSE(updated.stale);
  EXPECT_DOUBLE_EQ(wallet_rate(updated.rates, "EUR"), 1.25);
  EXPECT_EQ(wallet_rate(updated.rates, "USD"), 1);
  EXPECT_EQ(wallet_rate(updated.rates, "ZAR"), 0);
  EXPECT_EQ(stored(kWalletRatesHomeKey), "USD");
}

// Rates saved under ZAR read in USD once USD is the home: each divided by the old table's USD
// rate; saving them unedited stores them in USD. A table without a rate of the new home can
// convert nothing: every rate but the home's is not set.
TEST_F(WalletTest, AHomeChangeRebasesTheSavedTable) {
  save_wallet_rates(db, Json::parse(R"([{"code":"USD","rate":18.5},{"code":"EUR","rate":20}])"),
                    kNow);
  add_wallet_holding(db, "EUR", "100", kNow);
  set_setting(db, "currency", "USD");
  WalletState moved = load();
  EXPECT_TRUE(moved.stale);
  EXPECT_EQ(wallet_rate(moved.rates, "USD"), 1);
  EXPECT_DOUBLE_EQ(wallet_rate(moved.rates, "EUR"), 20 / 18.5);
  EXPECT_DOUBLE_EQ(wallet_rate(moved.rates, "ZAR"), 1 / 18.5);
  EXPECT_EQ(moved.figures.total, 108.11);

  WalletState saved = save_wallet_rates(db, rates_json(moved.rates), kNow);
  EXPECT_FALSE(saved.stale);
  EXPECT_EQ(stored(kWalletRatesHomeKey), "USD");
  EXPECT_DOUBLE_EQ(wallet_rate(load().rates, "EUR"), 20 / 18.5);

  set_setting(db, "currency", "GBP");
  WalletState unknown = load();
  for (const WalletRate& rate : unknown.rates)
    EXPECT_EQ(rate.rate, rate.code == "GBP" ? 1 : 0) << rate.code;
  EXPECT_EQ(unknown.figures.missing_rates, std::vector<std::string>{"EUR"});
}

TEST_F(WalletTest, AnEditedTableIsComputedWithoutBeingStored) {
  add_wallet_holding(db, "USD", "10", kNow);
  WalletState edited = wallet_with_rates(db, Json::parse(R"([{"code":"USD","rate":"20"}])"), kNow);
  EXPECT_EQ(edited.figures.total, 200);
  EXPECT_EQ(stored(kWalletRatesKey), "(none)");
  // An empty table is the built-in one: the dialog's Clear.
  WalletState cleared = wallet_with_rates(db, Json::array(), kNow);
  EXPECT_EQ(wallet_rate(cleared.rates, "ZAR"), 1);
  EXPECT_EQ(cleared.figures.missing_rates, std::vector<std::string>{"USD"});
}

// A rate typed with a minus, or that is no number, is refused and the table stays as stored; an
// empty one is a rate not set.
TEST_F(WalletTest, ARateThatIsNoNumberIsRefused) {
  save_wallet_rates(db, Json::parse(R"([{"code":"USD","rate":"18.50"}])"), kNow);
  const std::string table = stored(kWalletRatesKey);
  for (const char* typed : {"-18.50", "1,2,3"})
    EXPECT_EQ(testing::refusal_of([&] {
                save_wallet_rates(db, Json{{{"code", "USD"}, {"rate", typed}}}, kNow);
              }),
              "Enter a valid, non-negative rate for USD.")
        << typed;
  EXPECT_EQ(stored(kWalletRatesKey), table);
  save_wallet_rates(db, Json{{{"code", "USD"}, {"rate", ""}}}, kNow);
  EXPECT_EQ(wallet_rate(load().rates, "USD"), 0);
}

}  // namespace
}  // namespace quor::tools
