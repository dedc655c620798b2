/*
 * Runs the medical aid commands by name on a test store, with the day fixed through QUOR_TODAY,
 * and checks the JSON answers, the refusal texts and the rows left behind. Most tests put in
 * transactions or a saved year first, then ask medical_overview for the figures worked out from
 * them. An argument left out of a call is part of the test: it stands for the current year, the
 * saved members or the saved contribution. The last test calls save_medical_aid directly on
 * connections of its own, because two saves must overlap there.
 */
#include "core/medical/medical_page_commands.h"

#include "core/database/database_test_fixture.h"
#include "core/medical/medical_form.h"
#include "core/medical/medical_overview.h"
#include "core/sqlite/json_values.h"
#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

#include <algorithm>
#include <thread>

namespace quor {
namespace {

// The day lies in the tax year 2026/2027, so a call without taxYear asks for that year, in its
// first month. A test that needs another day sets a ScopedEnv of its own over this one.
class MedicalPage : public testing::SetCommandsTest<medical_commands> {
 protected:
  testing::ScopedEnv today{"QUOR_TODAY", "2026-03-10"};

  // The amount goes in with the sign given, so the caller keeps it in step with the type: below 0
  // for an expense, above 0 for an income. In a new store the ids run from 1 in the order of the
  // calls, which the expected lists rely on.
  void transaction(const std::string& date, double amount, const std::string& type,
                   const std::string& category = "Medical") {
    sql("INSERT INTO transactions (date, description, amount, type, category, store)"
        " VALUES (?, 'Dr Naidoo', ?, ?, ?, 'Clicks')",
        {date, amount, type, category});
  }
  // A count of 0 after a refusal shows that the save stopped before it wrote anything.
  SqlValue config_rows() { return select("SELECT COUNT(*) FROM medical_aid_config"); }
  // Reads rows with the test's own SQL, so that expected figures don't come from the code under
  // test.
  Json records(const std::string& query) {
    return store.database().read([&](Connection& db) { return select_records(db, query); });
  }
};

TEST_F(MedicalPage, CreditFollowsTheYearsRatesAndTheMembers) {
  // The first two members earn 364 each and the other two 246 each: 728 + 492 = 1220 a month, and
  // 1220 * 12 = 14640 for the year.
  Json family = call("medical_overview", {{"taxYear", "2025/2026"}, {"members", 4}});
  EXPECT_EQ(family["annualCredit"], 14640);
  EXPECT_EQ(family["monthlyCredit"], 1220);
  EXPECT_EQ(family["firstTwoMembers"], 364);
  EXPECT_EQ(family["additionalDependant"], 246);
  EXPECT_EQ(family["firstRateMembers"], 2);
  EXPECT_EQ(family["furtherRateMembers"], 2);
  EXPECT_EQ(call("medical_overview", {{"taxYear", "2026/2027"}, {"members", 1}})["monthlyCredit"],
            376);
  // The contribution travels as text, as typed, and comes back as a number in contributionValue.
  // Two members earn 2 * 364 = 728, so 3200 costs 3200 - 728 = 2472 a month. The year 2025/2026
  // has ended by the fixture's day, hence the twelve months below.
  Json couple = call("medical_overview",
                     {{"taxYear", "2025/2026"}, {"members", 2}, {"contribution", "3200"}});
  EXPECT_EQ(couple["contributionValue"], 3200);
  EXPECT_EQ(couple["effectiveMonthlyCost"], 2472);
  EXPECT_EQ(couple["contributionsPaid"], 3200 * 12);
  EXPECT_EQ(couple["creditReceived"], 728 * 12);
  EXPECT_EQ(couple["outOfPocket"], (3200 - 728) * 12);
  // Year and members are left out, so this is 2026/2027 with 2 members and a credit of 2 * 376 =
  // 752. An empty contribution counts as 0, and the cost is not held at 0: 0 - 752 = -752.
  Json blank = call("medical_overview", {{"contribution", ""}});
  EXPECT_EQ(blank["effectiveMonthlyCost"], -752);
  EXPECT_EQ(blank["contributionValue"], 0);
}

// A contribution that reads as no number ("12,5,3" is no thousands group) is no 0: neither it
// nor a figure worked out from it is shown, and it is not saved.
TEST_F(MedicalPage, AContributionThatIsNoNumberGivesNoFigures) {
  Json overview = call("medical_overview", {{"taxYear", "2025/2026"}, {"contribution", "12,5,3"}});
  for (const char* figure :
       {"contributionValue", "effectiveMonthlyCost", "contributionsPaid", "outOfPocket"})
    EXPECT_EQ(overview[figure], nullptr) << figure;
  // The credit doesn't depend on the contribution, so it is still given: 2 * 364 for the two
  // members taken by default.
  EXPECT_EQ(overview["monthlyCredit"], 728);
  EXPECT_EQ(refusal("save_medical_aid",
                    {{"taxYear", "2025/2026"}, {"members", 2}, {"contribution", "12,5,3"}}),
            "The monthly contribution is not a number.");
  EXPECT_EQ(config_rows(), SqlValue(std::int64_t{0}));
}

// A year not yet begun has no month gone by, so nothing is paid or accrued in it yet.
TEST_F(MedicalPage, MonthsElapsedRunFromMarchAndStopAtTwelve) {
  struct Case {
    const char* today;
    const char* year;
    int months;
  };
  // The cases sit on the edges of a year. On 2026-03-10 the year 2025/2026 is over and stays at
  // 12; 2026-02-28 is the day before 2026/2027 begins, so 0; 2027-02-28 is its last day, so 12;
  // August is the sixth month counted from March.
  const Case cases[] = {
      {"2026-03-10", "2026/2027", 1},  {"2026-03-10", "2025/2026", 12},
      {"2025-06-01", "2026/2027", 0},  {"2026-02-28", "2026/2027", 0},
      {"2027-02-28", "2026/2027", 12}, {"2026-08-31", "2026/2027", 6},
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so each case is asked on its own day.
    testing::ScopedEnv on("QUOR_TODAY", c.today);
    const Json overview = call("medical_overview", {{"taxYear", c.year}, {"contribution", "100"}});
    EXPECT_EQ(overview["monthsElapsed"], c.months) << c.today << " " << c.year;
    // The credit is read from the answer because the two years have different rates.
    EXPECT_EQ(overview["creditReceived"], overview["monthlyCredit"].get<double>() * c.months)
        << c.today << " " << c.year;
    EXPECT_EQ(overview["contributionsPaid"], 100 * c.months) << c.today << " " << c.year;
  }
}

// Only the category "Medical" within the year counts, and a refund lowers the spend.
TEST_F(MedicalPage, RefundsSubtractFromTheSpend) {
  transaction("2026-03-02", -1000, "expense");
  transaction("2026-04-15", 200, "income");
  // The category is matched with its case, so "medical" is left out. The two rows after it fall on
  // the day before the year begins and the day after it ends.
  transaction("2026-04-20", -50, "expense", "medical");
  transaction("2026-02-28", -70, "expense");
  transaction("2027-03-01", -90, "expense");
  Json overview = call("medical_overview");
  EXPECT_EQ(overview["medicalSpend"], 800);
  EXPECT_EQ(overview["transactionCount"], 2);
  // Newest month first. A month's total is the negated sum of its amounts, so April, with only a
  // refund, stands at -200, while each row keeps its stored sign.
  EXPECT_EQ(overview["months"], Json::parse(R"([
    {"month": "2026-04", "total": -200, "transactions": [
      {"id": 2, "date": "2026-04-15", "description": "Dr Naidoo", "store": "Clicks",
       "amount": 200, "type": "income", "isRefund": true}]},
    {"month": "2026-03", "total": 1000, "transactions": [
      {"id": 1, "date": "2026-03-02", "description": "Dr Naidoo", "store": "Clicks",
       "amount": -1000, "type": "expense", "isRefund": false}]}])"));
}

// A year of more rows than the page lists: the figures and every month's total count them all
// (as summed plainly over the rows), the list holds the newest ones only.
TEST_F(MedicalPage, TheListIsBoundedTheFiguresCountEveryRow) {
  const std::int64_t rows = kMedicalListLimit + 30;
  // Spreads the rows over March to May and the days 10 to 24, out of date order. Rows 15 apart
  // share a date, so the id has to settle their order. Amounts are multiples of 0.25, which
  // doubles hold exactly, so the sums can be compared without a tolerance.
  for (std::int64_t i = 0; i < rows; ++i) {
    const std::string date = "2026-" +
                             std::string(i % 3 == 0   ? "05"
                                         : i % 3 == 1 ? "04"
                                                      : "03") +
                             "-" + std::to_string(10 + i % 15);
    transaction(date, i % 10 == 0 ? 12.5 : -(i % 7 + 1) * 2.25, i % 10 == 0 ? "income" : "expense");
  }
  transaction("2026-04-11", -99, "expense", "Groceries");
  // Changes and removes rows after they went in, so the figures must follow updates and deletes as
  // well as inserts. With a limit of 100, the 130 medical rows lose 14 and 116 remain, still more
  // than the list holds.
  sql("UPDATE transactions SET amount = amount * 2 WHERE id % 4 = 0");
  sql("DELETE FROM transactions WHERE id % 9 = 0");

  Json overview = call("medical_overview");
  // Needs no date bounds, since every row of this test lies within 2026/2027.
  const Json plain = records(
      "SELECT substr(date, 1, 7) AS month, -TOTAL(amount) AS total, COUNT(*) AS count"
      " FROM transactions WHERE category = 'Medical' GROUP BY 1 ORDER BY 1 DESC");
  const Json newest = records(
      "SELECT id FROM transactions WHERE category = 'Medical' ORDER BY date DESC, id DESC"
      " LIMIT 100");
  double spend = 0;
  std::int64_t count = 0;
  Json listed = Json::array();
  // Stops the test on a mismatch, because the loop uses the index of one list in the other.
  ASSERT_EQ(overview["months"].size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const Json& month = overview["months"][i];
    EXPECT_EQ(month["month"], plain[i]["month"]);
    EXPECT_EQ(month["total"], plain[i]["total"]);
    spend += plain[i]["total"].get<double>();
    count += plain[i]["count"].get<std::int64_t>();
    // Joins the months' lists in the order given; together they must be the newest rows overall.
    // With a limit of 100, May's 44 and April's 43 leave room for 13 of March's 29, though March's
    // total counts all 29.
    for (const Json& row : month["transactions"]) {
      EXPECT_TRUE(row["date"].get<std::string>().starts_with(month["month"].get<std::string>()));
      listed.push_back({{"id", row["id"]}});
    }
  }
  EXPECT_EQ(overview["medicalSpend"], spend);
  EXPECT_EQ(overview["transactionCount"], count);
  EXPECT_EQ(listed, newest);
}

TEST_F(MedicalPage, TheFormStartsFromTheSavedYear) {
  Json fresh = call("medical_overview", {{"taxYear", "2024/2025"}});
  EXPECT_EQ(fresh["saved"], nullptr);
  EXPECT_EQ(fresh["members"], 2);
  EXPECT_EQ(fresh["contribution"], "");
  // The answer is kept because the overview must return the same value as "saved". The blanks
  // around the notes are trimmed.
  const Json stored = call("save_medical_aid", {{"taxYear", "2024/2025"},
                                                {"members", 3},
                                                {"contribution", "3200.5"},
                                                {"notes", "  Discovery  "}});
  Json saved = call("medical_overview", {{"taxYear", "2024/2025"}});
  EXPECT_EQ(saved["saved"], stored);
  EXPECT_EQ(saved["members"], 3);
  EXPECT_EQ(saved["contribution"], "3200.5");
  EXPECT_EQ(saved["notes"], "Discovery");
  // An argument given wins over the saved value, and the one left out still comes from the saved
  // year.
  Json edited = call("medical_overview", {{"taxYear", "2024/2025"}, {"members", 5}});
  EXPECT_EQ(edited["members"], 5);
  EXPECT_EQ(edited["contribution"], "3200.5");
  Json again = {{"taxYear", "2024/2025"}, {"members", 1}, {"contribution", ""}, {"notes", " "}};
  // Sends the first save's answer back with the second, so that it tells which saved state it
  // edits. Where both objects have a key, the one from stored wins.
  again.update(stored);
  call("save_medical_aid", again);
  Json cleared = call("medical_overview", {{"taxYear", "2024/2025"}});
  EXPECT_EQ(cleared["contribution"], "");
  EXPECT_EQ(cleared["notes"], "");
  // Blank notes are stored as NULL, though the overview gives them as empty text.
  EXPECT_EQ(select("SELECT notes FROM medical_aid_config"), SqlValue(nullptr));
}

TEST_F(MedicalPage, SavesRefuseAnUnlistedYearAndMembersOutsideOneToTen) {
  const std::string unlisted =
      "There are no medical aid figures for the tax year \"2019/2020\"; choose one of "
      "2024/2025, 2025/2026, 2026/2027";
  EXPECT_EQ(refusal("save_medical_aid", {{"taxYear", "2019/2020"}, {"members", 2}}), unlisted);
  EXPECT_EQ(refusal("medical_overview", {{"taxYear", "2019/2020"}}), unlisted);
  // The nearest values outside the range on either side.
  for (int members : {0, 11})
    EXPECT_EQ(refusal("save_medical_aid", {{"taxYear", "2026/2027"}, {"members", members}}),
              "Members on the medical aid must be from 1 to 10, not " + std::to_string(members));
  EXPECT_EQ(config_rows(), SqlValue(std::int64_t{0}));
}

// A year the tax tables lack is still this year: listed as current, with its own dates and the
// latest table's credit rates.
TEST_F(MedicalPage, ALaterYearIsListedWithItsOwnDates) {
  testing::ScopedEnv later("QUOR_TODAY", "2027-03-15");
  Json overview = call("medical_overview", {{"members", 3}});
  EXPECT_EQ(overview["taxYear"], "2027/2028");
  EXPECT_EQ(overview["startDate"], "2027-03-01");
  // 2028 is a leap year, so February ends on the 29th.
  EXPECT_EQ(overview["endDate"], "2028-02-29");
  EXPECT_EQ(overview["years"].back(), (Json{{"key", "2027/2028"}, {"isCurrent", true}}));
  // The three years of the tables and the current one, which sorts last.
  EXPECT_EQ(overview["years"].size(), 4u);
  EXPECT_EQ(overview["monthlyCredit"], 376 * 2 + 254);
  EXPECT_EQ(overview["monthsElapsed"], 1);
  call("save_medical_aid", {{"taxYear", "2027/2028"}, {"members", 3}});
  EXPECT_EQ(config_rows(), SqlValue(std::int64_t{1}));
}

TEST_F(MedicalPage, TwoSavesAtOnceLeaveOneRow) {
  // Comes before the threads, so that the store's database is there when they open its file.
  store.database();
  std::vector<std::thread> saves;
  // Sized before the threads start: each writes only its own element, so no lock is needed.
  std::vector<std::string> refusals(2);
  for (int members = 1; members <= 2; ++members)
    saves.emplace_back([&, members] {
      // Each thread has its own connection to the one file, so the saves meet in the database and
      // not on a shared connection.
      Connection own(dir.path() / "ploverbook.db");
      refusals[members - 1] = testing::refusal_of([&] {
        save_medical_aid(own,
                         {.tax_year = "2026/2027",
                          .shown = std::nullopt,
                          .members = members,
                          .contribution = "",
                          .notes = ""},
                         *parse_civil_date("2026-03-10"));
      });
    });
  // The threads use locals of this test by reference, so they must end before those are read or go
  // out of scope.
  for (std::thread& save : saves) save.join();
  EXPECT_EQ(config_rows(), SqlValue(std::int64_t{1}));
  // Both pages showed the year unsaved: the later save is told the year was saved meanwhile.
  std::sort(refusals.begin(), refusals.end());
  // Either thread may win, so the texts are compared sorted; a capital "T" comes before a small
  // "n".
  EXPECT_EQ(refusals, (std::vector<std::string>{
                          "This tax year's medical aid details were changed; the list is "
                          "refreshed.",
                          "no refusal"}));
}

}  // namespace
}  // namespace quor
