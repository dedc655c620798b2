/*
 * Checks compute_report against a small ledger worked out by hand and against a plain
 * recomputation over a larger one. The fixture fills the database before each test, and tests add
 * rows or clear them as needed. Most reports are asked as of one fixed day, so periods relative to
 * today give the same answer on any date. The last test runs periods that mix monthly totals with
 * rows read one by one, and expects the same figures as adding up every row directly.
 */
#include "core/reports/report_figures.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"

#include <cmath>
#include <map>

namespace quor {
namespace {

// The last day of a month, so "this-month" covers all of March's rows, and the Dining row falls on
// today itself.
const CivilDate kToday{2026, 3, 31};

// Main Account (card 1, from 0) and Savings (card 2, from 1000, hidden), worked by hand on
// 31 March 2026:
//   2026-01-15  income    5000  Salary     card 1
//   2026-02-10  expense    -80  Groceries  card 1
//   2026-02-20  expense   -200  Fuel       card 1   last month only
//   2026-03-05  expense    -70  Groceries  card 1   -12.5 % on February
//   2026-03-10  expense    -70  Books      card 2   as much as Groceries, first met later
//   2026-03-20  income     100  Refund     no card
//   2026-03-30  transfer  -300 / +300      card 1 to card 2
//   2026-03-31  expense    -50  Dining     card 1   new this month
class ReportFigures : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    const std::int64_t savings = card("Savings", 1000);
    // A hidden card still counts: the expected net worth includes its 1000, and its balances are
    // listed.
    execute(db, "UPDATE accounts SET hidden = 1 WHERE id = ?", {savings});
    row("2026-01-15", 5000, "income", "Salary", 1);
    row("2026-02-10", -80, "expense", "Groceries", 1);
    row("2026-02-20", -200, "expense", "Fuel", 1);
    row("2026-03-05", -70, "expense", "Groceries", 1);
    row("2026-03-10", -70, "expense", "Books", savings);
    row("2026-03-20", 100, "income", "Refund", std::nullopt);
    // The two halves cancel in net worth but move each card: Main Account falls from 4650 to 4350,
    // Savings rises from 930 to 1230.
    row("2026-03-30", -300, "transfer", "Transfer", 1);
    row("2026-03-30", 300, "transfer", "Transfer", savings);
    row("2026-03-31", -50, "expense", "Dining", 1);
  }

  // Writes to `transactions` alone. The monthly cells in `transaction_totals`, which reports over
  // whole months read, are not written here. Without a card the row counts in net worth only.
  void row(const char* date, double amount, const char* type, const char* category,
           std::optional<std::int64_t> card) {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category, account_id)"
            " VALUES (?, 'Row', ?, ?, ?, ?)",
            {date, amount, type, category, nullable(card)});
  }

  // The dates matter to the custom periods; the named ones leave them empty.
  Report report(const char* period, const char* start = "", const char* end = "") {
    return compute_report(db, {period, start, end}, kToday);
  }
};

std::vector<std::string> keys(const Report& report) {
  std::vector<std::string> list;
  for (const ReportBucket& bucket : report.span.buckets) list.push_back(bucket.key);
  return list;
}

using Values = std::vector<double>;

// Buckets may be days or months, and each list holds one value per bucket, in the order of the
// keys.
TEST_F(ReportFigures, BucketFiguresPerPeriod) {
  struct Case {
    const char* period;
    const char* start;
    std::vector<std::string> keys;
    Values net_worth, main_card, savings, income, expenses;
  };
  // Net worth at the end is 1000 + 5000 - 80 - 200 - 70 + 100 - 70 - 50 = 5630, and the two cards
  // add up to 5530, the missing 100 being the refund without a card. March's expenses are 70 + 70
  // + 50 = 190; the transfers count in neither income nor expenses.
  const Case cases[] = {
      {"today", "", {"2026-03-31"}, {5630}, {4300}, {1230}, {0}, {50}},
      {"this-month", "", {"2026-03"}, {5630}, {4300}, {1230}, {100}, {190}},
      {"week",
       "",
       {"2026-03-25", "2026-03-26", "2026-03-27", "2026-03-28", "2026-03-29", "2026-03-30",
        "2026-03-31"},
       {5680, 5680, 5680, 5680, 5680, 5680, 5630},
       {4650, 4650, 4650, 4650, 4650, 4350, 4300},
       {930, 930, 930, 930, 930, 1230, 1230},
       {0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 50}},
      {"6mo",
       "",
       {"2025-10", "2025-11", "2025-12", "2026-01", "2026-02", "2026-03"},
       {1000, 1000, 1000, 6000, 5720, 5630},
       {0, 0, 0, 5000, 4720, 4300},
       {1000, 1000, 1000, 1000, 1000, 1230},
       {0, 0, 0, 5000, 0, 100},
       {0, 0, 0, 0, 280, 190}},
      // A month bucket takes its whole month, also the days before a custom start.
      {"custom",
       "2026-02-15",
       {"2026-02", "2026-03"},
       {5720, 5630},
       {4720, 4300},
       {1000, 1230},
       {0, 100},
       {280, 190}},
  };
  for (const Case& c : cases) {
    // Names the period and start in a failure, since all cases share the same checks.
    SCOPED_TRACE(std::string(c.period) + " " + c.start);
    Report r = report(c.period, c.start);
    EXPECT_EQ(keys(r), c.keys);
    // Exact comparison of doubles works here because the amounts are whole numbers.
    EXPECT_EQ(r.net_worth, c.net_worth);
    // Stops the test before the two cards are indexed below.
    ASSERT_EQ(r.accounts.size(), 2u);
    EXPECT_EQ(r.accounts[0].balances, c.main_card);
    EXPECT_EQ(r.accounts[1].balances, c.savings);
    EXPECT_EQ(r.income, c.income);
    EXPECT_EQ(r.expenses, c.expenses);
  }
}

// One or no bucket gives a chart no line to draw, so the report adds the balances at the end of
// the day before the start.
TEST_F(ReportFigures, FewerThanTwoBucketsStartFromTheDayBefore) {
  struct Case {
    const char* period;
    const char* start;
    const char* end;
    std::optional<std::string> start_date;
    double net_worth;
    Values cards;
  };
  // For "today" that day is 30 March: 5630 before the 50 spent on Dining is 5680. A custom start
  // after its end leaves no buckets, yet the point is still given, with every row before
  // 2026-05-09 counted. A week has seven buckets and so no point.
  const Case cases[] = {
      {"today", "", "", "2026-03-30", 5680, {4350, 1230}},
      {"this-month", "", "", "2026-02-28", 5720, {4720, 1000}},
      {"custom", "2026-05-10", "2026-03-01", "2026-05-09", 5630, {4300, 1230}},
      {"week", "", "", std::nullopt, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    Report r = report(c.period, c.start, c.end);
    ASSERT_EQ(r.start_point.has_value(), c.start_date.has_value());
    // Without a start point there is nothing further to compare, and reading it would be
    // undefined.
    if (!c.start_date) continue;
    EXPECT_EQ(r.start_point->date, *c.start_date);
    EXPECT_EQ(r.start_point->net_worth, c.net_worth);
    EXPECT_EQ(r.start_point->accounts, c.cards);
  }
}

TEST_F(ReportFigures, PeriodCategoriesLargestFirstNewerFirstOnATie) {
  // Pairs, because CategoryAmount has no equality operator.
  auto categories = [](const Report& r) {
    std::vector<std::pair<std::string, double>> list;
    for (const CategoryAmount& c : r.categories) list.emplace_back(c.category, c.amount);
    return list;
  };
  using List = std::vector<std::pair<std::string, double>>;
  // Books and Groceries tie at 70; Books comes first because its row of 10 March is newer than the
  // one of 5 March.
  EXPECT_EQ(categories(report("this-month")),
            (List{{"Books", 70}, {"Groceries", 70}, {"Dining", 50}}));
  // Unlike the month buckets, the categories keep to the exact start: the 80 for Groceries on 10
  // February is left out, so Groceries stays at 70.
  EXPECT_EQ(categories(report("custom", "2026-02-15")),
            (List{{"Fuel", 200}, {"Books", 70}, {"Groceries", 70}, {"Dining", 50}}));
  EXPECT_EQ(categories(report("today")), (List{{"Dining", 50}}));
  // The start lies after the end, so no bucket and no expense falls inside.
  Report empty = report("custom", "2026-05-10", "2026-03-01");
  EXPECT_TRUE(empty.categories.empty());
  EXPECT_TRUE(empty.net_worth.empty());
  EXPECT_TRUE(empty.income.empty());
}

// The period lies years before the first row, so anything found here comes from today's month and
// the one before.
TEST_F(ReportFigures, ThisMonthAgainstLastWhateverThePeriod) {
  MonthComparison months = report("custom", "2020-01-01", "2020-06-30").month_vs_month;
  EXPECT_EQ(months.this_month, "2026-03");
  EXPECT_EQ(months.last_month, "2026-02");
  struct Row {
    std::string category;
    double last, now;
    std::optional<double> change;
  };
  // Groceries goes from 80 to 70, which is -12.5 % and rounds away from zero to -13. Books and
  // Dining had nothing last month and get no percentage; Fuel, with nothing this month, drops by
  // 100 % and sorts last.
  const Row expected[] = {
      {"Books", 0, 70, std::nullopt},
      {"Groceries", 80, 70, -13},
      {"Dining", 0, 50, std::nullopt},
      {"Fuel", 200, 0, -100},
  };
  // The loop indexes `expected` by the same position, so the sizes must agree first.
  ASSERT_EQ(months.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < months.rows.size(); ++i) {
    EXPECT_EQ(months.rows[i].category, expected[i].category);
    EXPECT_EQ(months.rows[i].last, expected[i].last);
    EXPECT_EQ(months.rows[i].this_month, expected[i].now);
    EXPECT_EQ(months.rows[i].change, expected[i].change) << expected[i].category;
  }
}

// The month before January lies in another year, so both the key and the range of dates have to
// cross it.
TEST_F(ReportFigures, JanuaryIsComparedWithDecember) {
  row("2025-12-24", -40, "expense", "Gifts", 1);
  row("2026-01-02", -50, "expense", "Gifts", 1);
  // Today is moved back to 20 January, so the fixture's February and March expenses fall outside
  // both months and Gifts is the only row.
  MonthComparison months = compute_report(db, {"6mo", "", ""}, {2026, 1, 20}).month_vs_month;
  EXPECT_EQ(months.last_month, "2025-12");
  ASSERT_EQ(months.rows.size(), 1u);
  // From 40 to 50: 10 / 40 * 100 = 25.
  EXPECT_EQ(months.rows[0].change, 25);
}

// With no card there is no starting balance, and net worth is the sum of the transactions alone.
TEST_F(ReportFigures, WithoutCardsNetWorthIsTheRunningSum) {
  execute(db, "DELETE FROM transactions");
  execute(db, "DELETE FROM accounts");
  row("2026-03-02", 200, "income", "Salary", std::nullopt);
  row("2026-03-03", -30, "expense", "Food", std::nullopt);
  Report r = report("week", "");
  EXPECT_TRUE(r.accounts.empty());
  // Both rows are dated before the week's first day, 25 March, so 200 - 30 = 170 is carried into
  // each bucket from the balance before the start.
  EXPECT_EQ(r.net_worth, (Values{170, 170, 170, 170, 170, 170, 170}));
  EXPECT_TRUE(r.has_transactions);
  // has_transactions looks at the whole table, not the period, so it turns false only once every
  // row is gone.
  execute(db, "DELETE FROM transactions");
  EXPECT_FALSE(report("week").has_transactions);
}

// A NULL category and the text "Other" must end up in one entry, not two.
TEST_F(ReportFigures, AnUncategorisedExpenseCountsAsOther) {
  row("2026-03-31", -5, "expense", "Other", 1);
  execute(db,
          "INSERT INTO transactions (date, description, amount, type, category, account_id)"
          " VALUES ('2026-03-31', 'Row', -7, 'expense', NULL, 1)");
  Report r = report("today");
  ASSERT_EQ(r.categories.size(), 2u);
  // Second, behind Dining with 50.
  EXPECT_EQ(r.categories[1].category, "Other");
  // 5 from the row named "Other" plus 7 from the row without a category.
  EXPECT_EQ(r.categories[1].amount, 12);
}

// Every figure against its plain definition over the rows, for periods whose whole months come
// from the kept totals and whose edges are read row by row: starting on the 1st or mid-month,
// ending mid-month or on a month's last day, over a year. Ties between categories are decided
// by a newest row inside the whole months, on an edge, and by a row without a category.
TEST_F(ReportFigures, EveryFigureIsItsPlainDefinition) {
  // The cards stay, so Main Account and Savings still start from 0 and 1000.
  execute(db, "DELETE FROM transactions");
  // Starts below zero, so a negative starting balance is part of every sum.
  const std::int64_t third = card("Third", -250);
  const char* categories[] = {"Groceries", "Fuel", "Books", "Other"};
  const std::optional<std::int64_t> cards[] = {1, 2, third, std::nullopt};
  for (int month = 1; month <= 15; ++month) {
    for (int day : {1, 9, 17, 28}) {
      const std::string date = (month <= 12 ? "2025-" : "2026-") +
                               std::string(month % 12 < 9 && month % 12 != 0 ? "0" : "") +
                               std::to_string(month <= 12 ? month : month - 12) + "-" +
                               (day < 10 ? "0" : "") + std::to_string(day);
      // Spreads amounts, categories and cards without chance, so a failure repeats. For month 1
      // and day 1, n is 32: 32 % 7 + 1 = 5 gives -12.5, and 32 % 4 = 0 gives Groceries on card 1.
      const int n = month * 31 + day;
      // Multiples of 2.5 are exact in binary, so the sums below can be compared exactly whatever
      // order they are added in. The same index picks category and card, so the loop's expenses
      // without a card are the "Other" ones.
      row(date.c_str(), -(n % 7 + 1) * 2.5, "expense", categories[n % 4], cards[n % 4]);
      if (day == 1) row(date.c_str(), 1000 + month, "income", "Salary", cards[month % 3]);
      // Only one side of a transfer, so it lowers net worth by 100 while staying out of income and
      // expenses.
      if (day == 17) row(date.c_str(), -100, "transfer", "Transfer", cards[n % 3]);
    }
  }
  // The Gifts expense is positive: it makes its month's signed expense sum smaller in size, yet
  // adds 5 to its category, where absolute amounts are summed.
  execute(db,
          "INSERT INTO transactions (date, description, amount, type, category, account_id)"
          " VALUES ('2025-07-09', 'Row', -3.75, 'expense', NULL, 1),"
          " ('2025-08-17', 'Row', 5, 'expense', 'Gifts', 2)");
  // Equal totals: Tie A's newest row lies inside the whole months, Tie B's on an edge.
  row("2025-06-20", -40, "expense", "Tie A", 1);
  row("2025-05-05", -40, "expense", "Tie B", 1);
  row("2025-09-10", -40, "expense", "Tie A", 2);
  // Same date as Tie A's last row, but inserted after it, so the larger id puts Tie B first
  // wherever both reach 80.
  row("2025-09-10", -20, "expense", "Tie B", 2);
  // Has the largest id but an older date, so it must not become Tie B's newest row.
  row("2025-04-12", -20, "expense", "Tie B", 1);

  const std::vector<Account> accounts = list_accounts(db);
  const std::vector<Transaction> rows = list_transactions(db);
  // With no card given this is net worth: every starting balance and every transaction, those
  // without a card included.
  auto balance_at = [&](std::optional<std::int64_t> card, const std::string& day) {
    double sum = 0;
    for (const Account& a : accounts)
      if (!card || a.id == *card) sum += a.starting_balance;
    for (const Transaction& t : rows)
      if (t.date <= day && (!card || t.account_id == card)) sum += t.amount;
    return sum;
  };
  // A day key or a month key is a prefix of the dates it covers, so one test serves both kinds of
  // bucket. The sum keeps its sign.
  auto bucket_sum = [&](const std::string& key, const char* type) {
    double sum = 0;
    for (const Transaction& t : rows)
      if (t.type == type && t.date.starts_with(key)) sum += t.amount;
    return sum;
  };

  // The rows run on to 2026-03-28, past this day, so a limit taken from today has rows on both
  // sides.
  const CivilDate today{2026, 3, 20};
  // With month buckets, 2025-03-15 to 2025-11-09 takes April to October from the monthly totals
  // and reads March and November row by row. The month of the end is read by rows even when the
  // period covers it whole, as with 2025-09-30.
  const ReportRequest asked[] = {
      {"6mo", "", ""},
      {"this-year", "", ""},
      {"3mo", "", ""},
      {"custom", "2025-02-01", "2026-02-28"},
      {"custom", "2025-01-01", "2026-03-31"},
      {"custom", "2025-03-15", "2025-11-09"},
      {"custom", "2025-04-01", "2025-10-17"},
      {"custom", "2025-05-06", "2025-09-30"},
  };
  for (const ReportRequest& request : asked) {
    SCOPED_TRACE(request.period + " " + request.custom_start + " " + request.custom_end);
    const Report r = compute_report(db, request, today);
    const std::vector<ReportBucket>& buckets = r.span.buckets;
    // Guards the indexing by bucket below.
    ASSERT_EQ(r.net_worth.size(), buckets.size());
    for (std::size_t i = 0; i < buckets.size(); ++i) {
      EXPECT_EQ(r.net_worth[i], balance_at(std::nullopt, buckets[i].end_key)) << buckets[i].key;
      for (const CardBalances& c : r.accounts)
        EXPECT_EQ(c.balances[i], balance_at(c.id, buckets[i].end_key)) << buckets[i].key;
      EXPECT_EQ(r.income[i], bucket_sum(buckets[i].key, "income")) << buckets[i].key;
      // The size of the sum, not the sum of the sizes: amounts of opposite sign cancel within a
      // bucket.
      EXPECT_EQ(r.expenses[i], std::fabs(bucket_sum(buckets[i].key, "expense"))) << buckets[i].key;
    }
    // Fed one row at a time, while the report adds whole months at once with each category's
    // newest row; both ways must give the same totals and the same order among ties.
    CategoryTotals plain;
    for (const Transaction& t : rows)
      if (t.type == "expense" && t.date >= r.span.start && t.date <= r.span.end)
        plain.add(t.category.value_or("Other"), t.amount, t.date, t.id);
    std::vector<std::pair<std::string, double>> got, want;
    for (const CategoryAmount& c : r.categories) got.emplace_back(c.category, c.amount);
    for (const CategoryAmount& c : plain.ranked()) want.emplace_back(c.category, c.amount);
    EXPECT_EQ(got, want);
  }
}

}  // namespace
}  // namespace quor
