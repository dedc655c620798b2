/*
 * Calls the page's commands with JSON and compares the answers, on a test database and a fixed
 * day. Rows and settings are often written by SQL instead of through the commands, so that the
 * tests can include values the forms would refuse. The cases cover the grouping by tax year,
 * custom against table limits, the checks on typed fields, the projection and the linked card. The
 * expected figures follow from the table limits of 36000 for 2025/2026, 46000 for 2026/2027 and
 * 500000 for a lifetime.
 */
#include "core/tfsa/tfsa_page_commands.h"

#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

namespace quor {
namespace {

class TfsaPage : public testing::SetCommandsTest<tfsa_commands> {
 protected:
  // The commands take their day from this variable. A test that needs another day creates its own
  // ScopedEnv, which puts this value back when it ends.
  testing::ScopedEnv today{"QUOR_TODAY", "2026-03-10"};

  // Inserts directly, because the add and log commands check the date and would not accept one
  // like 2025-02-31.
  void contribution(const std::string& date, double amount) {
    sql("INSERT INTO tfsa_contributions (date, amount, description) VALUES (?, ?, '')",
        {date, amount});
  }
  // Replaces the setting if it exists, so one test can try several texts in turn.
  void limits(const std::string& stored) {
    sql("INSERT OR REPLACE INTO settings (key, value) VALUES ('tfsa_limits', ?)", {stored});
  }
};

// A contribution belongs to the tax year its date falls in; a date that is no day (kept by a
// restored file) stays in the list and the lifetime total but in no year.
TEST_F(TfsaPage, ContributionsAreGroupedByTheirTaxYear) {
  // This date and the next lie on either side of the year boundary: 28 February 2026 closes
  // 2025/2026 and 1 March opens 2026/2027.
  contribution("2026-02-28", 1000);
  contribution("2026-03-01", 2000);
  // A leap day, the last day of 2027/2028.
  contribution("2028-02-29", 4000);
  contribution("2014-06-01", 500);
  // Neither this date nor the empty one below is a day, so their 24000 appears in no year.
  contribution("2025-02-31", 8000);
  contribution("", 16000);
  Json overview = call("tfsa_overview");
  EXPECT_EQ(overview["taxYear"], "2026/2027");
  // Of the six rows, just the one of 1 March 2026 lies in the current year.
  EXPECT_EQ(overview["contributedThisYear"], 2000);
  // All six amounts: 1000 + 2000 + 4000 + 500 + 8000 + 16000.
  EXPECT_EQ(overview["lifetimeTotal"], 31500);
  EXPECT_EQ(overview["contributions"].size(), 6u);
  // Latest year first, each against its own limit: 4000 of 46000 is about 8.7 %, 1000 of 36000
  // about 2.8 %. 2014/2015 has no limit, so its use is 0 and it cannot be over.
  EXPECT_EQ(overview["years"], Json::parse(R"([
    {"key": "2027/2028", "total": 4000, "limit": 46000, "use": 8.695652173913043, "isOver": false,
     "level": "normal", "isCurrent": false},
    {"key": "2026/2027", "total": 2000, "limit": 46000, "use": 4.3478260869565215,
     "isOver": false, "level": "normal", "isCurrent": true},
    {"key": "2025/2026", "total": 1000, "limit": 36000, "use": 2.7777777777777777,
     "isOver": false, "level": "normal", "isCurrent": false},
    {"key": "2014/2015", "total": 500, "limit": null, "use": 0, "isOver": false,
     "level": "normal", "isCurrent": false}])"));
}

// From 15 March 2027 the year is 2027/2028, which the tax tables do not hold: it takes the
// latest published limit, and last year's contributions no longer count as this year's.
TEST_F(TfsaPage, ALaterYearIsItsOwnYear) {
  // Still in 2026/2027, so it must not appear in this year's total.
  contribution("2027-02-27", 1000);
  contribution("2027-03-02", 3000);
  // Hides the fixture's day until the test ends, and has to exist before the call that reads it.
  testing::ScopedEnv later("QUOR_TODAY", "2027-03-15");
  Json overview = call("tfsa_overview");
  EXPECT_EQ(overview["taxYear"], "2027/2028");
  EXPECT_EQ(overview["tableAnnualLimit"], 46000);
  EXPECT_EQ(overview["contributedThisYear"], 3000);
  // 46000 less the 3000 of March; counting February's 1000 as well would give 42000.
  EXPECT_EQ(overview["annualRemaining"], 43000);
}

// Bars turn amber above 75 % and take the negative colour once over.
TEST_F(TfsaPage, UseSetsTheBarsLevel) {
  // The last two sit at the edge: exactly 46000 is 100 % used but not over, and one cent more is.
  const std::pair<double, const char*> cases[] = {
      {36800, "warning"},  // 80 %
      {34500, "normal"},   // 75 % exactly
      {46000, "warning"},
      {46000.01, "over"},
  };
  for (const auto& [contributed, level] : cases) {
    // Clears the previous case's row; otherwise the amounts would add up.
    sql("DELETE FROM tfsa_contributions");
    contribution("2026-04-01", contributed);
    Json overview = call("tfsa_overview");
    // Without a custom limit the summary and the year row share the 46000, so both must show the
    // same level.
    EXPECT_EQ(overview["annualLevel"], level) << contributed;
    EXPECT_EQ(overview["years"][0]["level"], level) << contributed;
  }
}

// A custom annual limit moves the summary, never a year's row, which keeps the table's limit.
TEST_F(TfsaPage, ACustomAnnualLimitLeavesTheYearRowsAlone) {
  // Makes 2025/2026 the current year, whose table limit is 36000.
  testing::ScopedEnv earlier("QUOR_TODAY", "2025-06-01");
  limits(R"({"annualLimit":40000,"lifetimeLimit":null})");
  // Chosen to lie between the two limits: 38000 of 40000 is 95 % and within, while against 36000
  // it is over and its use is capped at 100.
  contribution("2025-05-01", 38000);
  Json overview = call("tfsa_overview");
  EXPECT_EQ(overview["annualLimit"], 40000);
  EXPECT_EQ(overview["annualUse"], 95);
  EXPECT_EQ(overview["isOverAnnual"], false);
  EXPECT_EQ(overview["years"][0],
            Json::parse(R"({"key": "2025/2026", "total": 38000, "limit": 36000, "use": 100,
                            "isOver": true, "level": "over", "isCurrent": true})"));
}

// What remains may go negative, while use stops at 100. The annual side takes the table's limit,
// 46000 - 50000 = -4000; the lifetime side takes the custom one, 45000 - 50000 = -5000.
TEST_F(TfsaPage, AnOverLimitShowsWhatIsLeftBelowZero) {
  limits(R"({"annualLimit":null,"lifetimeLimit":45000})");
  contribution("2026-04-01", 50000);
  Json overview = call("tfsa_overview");
  EXPECT_EQ(overview["annualRemaining"], -4000);
  EXPECT_EQ(overview["isOverAnnual"], true);
  EXPECT_EQ(overview["annualUse"], 100);
  EXPECT_EQ(overview["lifetimeRemaining"], -5000);
  EXPECT_EQ(overview["lifetimeLevel"], "over");
}

// What a restored or hand-edited setting can hold: anything unreadable is the table's limit,
// never a NaN; 0 stays a limit, used 0 %.
TEST_F(TfsaPage, StoredLimitsAreReadLeniently) {
  contribution("2026-04-01", 1000);
  // The expected limits are Json so that one field can hold either a number or null.
  struct Case {
    const char* stored;
    Json custom_annual;
    Json custom_lifetime;
    Json annual_limit;
    Json lifetime_limit;
    double annual_use;
  };
  // The texts fail at different points: "{" does not parse, [1] is not an object, "abc" is not a
  // number and -5 is below 0. In the fourth case 0 is kept, and use is 0 rather than a division by
  // zero.
  const Case cases[] = {
      {"{", nullptr, nullptr, 46000, 500000, 1000.0 / 46000 * 100},
      {R"({"annualLimit":"abc"})", nullptr, nullptr, 46000, 500000, 1000.0 / 46000 * 100},
      {R"({"annualLimit":-5})", nullptr, nullptr, 46000, 500000, 1000.0 / 46000 * 100},
      {R"({"annualLimit":0})", 0, nullptr, 0, 500000, 0},
      {R"({"annualLimit":null,"lifetimeLimit":700000})", nullptr, 700000, 46000, 700000,
       1000.0 / 46000 * 100},
      {"[1]", nullptr, nullptr, 46000, 500000, 1000.0 / 46000 * 100},
  };
  for (const Case& c : cases) {
    // Overwrites the previous case's setting; the single contribution stays the same throughout.
    limits(c.stored);
    Json overview = call("tfsa_overview");
    EXPECT_EQ(overview["customAnnualLimit"], c.custom_annual) << c.stored;
    EXPECT_EQ(overview["customLifetimeLimit"], c.custom_lifetime) << c.stored;
    EXPECT_EQ(overview["annualLimit"], c.annual_limit) << c.stored;
    EXPECT_EQ(overview["lifetimeLimit"], c.lifetime_limit) << c.stored;
    EXPECT_DOUBLE_EQ(overview["annualUse"].get<double>(), c.annual_use) << c.stored;
  }
}

TEST_F(TfsaPage, LoggingChecksTheAmountThenTheDate) {
  struct Case {
    const char* date;
    const char* amount;
    Json check;
  };
  // The first row has a bad date and a bad amount and expects the amount's message, which fixes
  // the order of the checks. 1e999 is too large for a double. The last date is a real day in the
  // wrong notation.
  const Case cases[] = {
      {"", "0", "Enter a valid contribution amount"},
      {"2026-03-10", "", "Enter a valid contribution amount"},
      {"2026-03-10", "abc", "Enter a valid contribution amount"},
      {"2026-03-10", "-5", "Enter a valid contribution amount"},
      {"2026-03-10", "1e999", "Enter a valid contribution amount"},
      {"", "100", "Enter a valid contribution date"},
      {"2025-02-31", "100", "Enter a valid contribution date"},
      {"10/03/2026", "100", "Enter a valid contribution date"},
  };
  // Description and accountId are left out, which the command accepts.
  for (const Case& c : cases)
    EXPECT_EQ(call("log_tfsa_contribution", {{"date", c.date}, {"amount", c.amount}}),
              (Json{{"checkMessage", c.check}, {"amount", nullptr}}))
        << c.date << " " << c.amount;
  // None of the refused calls may have left a row behind.
  EXPECT_EQ(select("SELECT COUNT(*) FROM tfsa_contributions"), SqlValue(std::int64_t{0}));
  // Account 1 is already in the test database; the cardName checked below is its name.
  EXPECT_EQ(call("log_tfsa_contribution", {{"date", "2026-03-10"},
                                           {"amount", "1500.5"},
                                           {"description", " Monthly "},
                                           {"accountId", 1}}),
            (Json{{"checkMessage", nullptr}, {"amount", 1500.5}}));
  Json row = call("tfsa_overview")["contributions"][0];
  // The blanks around the text are kept.
  EXPECT_EQ(row["description"], " Monthly ");
  EXPECT_EQ(row["cardName"], "Main Account");
}

TEST_F(TfsaPage, SavingLimitsChecksTheAnnualThenTheLifetime) {
  struct Case {
    const char* annual;
    const char* lifetime;
    Json check;
  };
  // A typed 0 is refused here, although a stored 0 is read as a limit. In the last row the annual
  // limit is good and the lifetime one is not.
  const Case cases[] = {
      {"0", "0", "Enter a valid annual limit"},
      {"abc", "", "Enter a valid annual limit"},
      {"", "0", "Enter a valid lifetime limit"},
      {"40000", "-1", "Enter a valid lifetime limit"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(call("save_tfsa_limits", {{"annualLimit", c.annual}, {"lifetimeLimit", c.lifetime}}),
              (Json{{"checkMessage", c.check}}))
        << c.annual << " " << c.lifetime;
  // Shows that the good 40000 of the last case was not saved alone.
  EXPECT_EQ(call("tfsa_overview")["customAnnualLimit"], nullptr);
  // A lifetime field holding just a space counts as blank.
  EXPECT_EQ(call("save_tfsa_limits", {{"annualLimit", "40000"}, {"lifetimeLimit", " "}}),
            (Json{{"checkMessage", nullptr}}));
  // Compares the stored text exactly: no decimal point after 40000, and null written out for the
  // blank field.
  EXPECT_EQ(select("SELECT value FROM settings WHERE key = 'tfsa_limits'"),
            SqlValue(R"({"annualLimit":40000,"lifetimeLimit":null})"));
  // Sending null for the annual limit removes the 40000 saved just before.
  call("save_tfsa_limits", {{"annualLimit", nullptr}, {"lifetimeLimit", "600000.5"}});
  Json overview = call("tfsa_overview");
  EXPECT_EQ(overview["customAnnualLimit"], nullptr);
  EXPECT_EQ(overview["lifetimeLimit"], 600000.5);
}

// With no return, 10 000 and 500 a month reach 16 000 in a year and 70 000 in ten, whichever
// way it compounds: the monthly amount always goes in twelve times a year.
TEST_F(TfsaPage, ProjectionPaysTheMonthlyAmountTwelveTimesAYear) {
  for (const char* frequency : {"daily", "monthly", "annually"}) {
    Json points = call("tfsa_projection", {{"principal", 10000},
                                           {"rate", "0"},
                                           {"frequency", frequency},
                                           {"monthly", "500"}})["points"];
    // Six points come back; index 3 is one year and index 5, the last, ten years.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[3]["label"], "1 year");
    EXPECT_NEAR(points[3]["value"].get<double>(), 16000, 1e-6) << frequency;
    EXPECT_NEAR(points[5]["value"].get<double>(), 70000, 1e-6) << frequency;
  }
  // A rate that cannot be read and a blank monthly amount both count as 0, so the 1000 is
  // unchanged at the last point.
  Json blank =
      call("tfsa_projection",
           {{"principal", 1000}, {"rate", "abc"}, {"frequency", "monthly"}, {"monthly", ""}});
  EXPECT_EQ(blank["rate"], 0);
  EXPECT_EQ(blank["monthly"], 0);
  EXPECT_EQ(blank["points"][5]["value"], 1000);
  // 12 % a year compounded monthly is 1 % a month: 1000 * 1.01^12 is about 1126.83 after one year.
  Json grown =
      call("tfsa_projection",
           {{"principal", 1000}, {"rate", "12"}, {"frequency", "monthly"}, {"monthly", ""}});
  EXPECT_EQ(grown["rate"], 12);
  EXPECT_NEAR(grown["points"][3]["value"].get<double>(), 1126.825030131969, 1e-9);
}

TEST_F(TfsaPage, TheFirstTfsaCardCreatedIsLinked) {
  // Account 1 exists already, so these two get the ids 2 and 3, and 2 is the one to be linked.
  sql("INSERT INTO accounts (name, starting_balance, purpose, color) VALUES"
      " ('Easy Equities', 12500, 'tfsa', '#00e5a0'), ('Second TFSA', 900, 'tfsa', '#ff0000')");
  // Booked on the second card on purpose: its name shows in the list, but the amount still counts
  // in the linked card's growth, 12500 - 10000 = 2500.
  sql("INSERT INTO tfsa_contributions (date, amount, account_id) VALUES ('2026-03-05', 10000, 3)");
  Json overview = call("tfsa_overview");
  EXPECT_EQ(overview["linkedCard"],
            Json::parse(R"({"id": 2, "name": "Easy Equities", "color": "#00e5a0",
                            "balance": 12500})"));
  EXPECT_EQ(overview["growth"], 2500);
  EXPECT_EQ(overview["contributions"][0]["cardName"], "Second TFSA");
  // The cards include the account whose purpose is not "tfsa".
  EXPECT_EQ(overview["cards"].size(), 3u);
  sql("DELETE FROM tfsa_contributions");
  // With nothing contributed there is no growth figure, although a card is still linked.
  EXPECT_EQ(call("tfsa_overview")["growth"], nullptr);
}

}  // namespace
}  // namespace quor
