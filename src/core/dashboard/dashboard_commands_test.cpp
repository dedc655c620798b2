#include "core/dashboard/dashboard_commands.h"

#include "core/dashboard/dashboard_figures.h"
#include "core/finance/tax_tables.h"
#include "core/platform/unicode_text.h"
#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

#include <future>

namespace quor {
namespace {

class DashboardCommands : public testing::DataCommandsTest<add_dashboard_commands> {
 protected:
  testing::ScopedEnv today{"QUOR_TODAY", "2025-06-15"};

  // A card; `extra` sets more columns as "column = value, ...".
  std::int64_t card(const std::string& name, double starting, const std::string& extra = "") {
    sql("INSERT INTO accounts (name, starting_balance) VALUES (?, ?)", {name, starting});
    const auto id = std::get<std::int64_t>(select("SELECT MAX(id) FROM accounts"));
    if (!extra.empty()) sql("UPDATE accounts SET " + extra + " WHERE id = ?", {id});
    return id;
  }

  void tx(const std::string& date, double amount, const std::string& category,
          std::optional<std::int64_t> account, const std::string& description = "Row") {
    sql("INSERT INTO transactions (date, description, amount, type, category, account_id)"
        " VALUES (?, ?, ?, ?, ?, ?)",
        {date, description, amount, amount > 0 ? "income" : "expense", category,
         account ? SqlValue(*account) : SqlValue()});
  }

  void budget(const std::string& category, double limit, std::optional<std::int64_t> account) {
    sql("INSERT INTO budgets (category, monthly_limit, account_id) VALUES (?, ?, ?)",
        {category, limit, account ? SqlValue(*account) : SqlValue()});
  }

  Json read(Json args = Json::object()) {
    args["today"] = "2025-06-15";
    return call("read_dashboard", std::move(args));
  }
};

// Cards A and B (personal), Biz (business), Hidden (with a credit payment that must not
// count) and Credit (a debt); rows in June, one in May, one without a card.
class DashboardScopes : public DashboardCommands {
 protected:
  std::int64_t a = card("A", 1000);
  std::int64_t b = card("B", 2000);
  std::int64_t biz = card("Biz", 0, "segment = 'business'");
  std::int64_t hidden = card("Hidden", 9999, "hidden = 1, credit_monthly_payment = 100");
  std::int64_t credit = card("Credit", -8100,
                             "credit_limit = 10000, credit_monthly_payment = 300,"
                             " min_payment_amount = 250");

  void SetUp() override {
    tx("2025-06-01", 10000, "Salary", a);
    tx("2025-06-03", -200, "Groceries", a);
    tx("2025-06-04", -100, "Groceries", b);
    tx("2025-05-20", -900, "Groceries", b);
    tx("2025-06-05", -50, "Misc", std::nullopt);
    tx("2025-04-01", 3000, "Sales", biz);
    tx("2025-06-02", -1200, "Supplies", biz);
    tx("2025-06-06", 777, "Salary", hidden);
    tx("2025-06-07", -33, "Groceries", hidden);
    budget("Groceries", 500, std::nullopt);
    budget("Fuel", 300, b);
    sql("INSERT INTO assets (name, purchase_price, purchase_date, current_value) VALUES"
        " ('House', 800000, '2020-01-01', 1000000)");
    sql("INSERT INTO assets (name, purchase_price, purchase_date, current_value, value_known)"
        " VALUES ('Car', 60000, '2020-01-01', 50000, 0)");
  }
};

TEST_F(DashboardScopes, EveryFigureOverTheScope) {
  struct Case {
    const char* what;
    Json args;
    std::map<std::string, double> figures;
    std::vector<std::string> tile_labels;
    std::vector<double> tile_values;
  };
  const Case cases[] = {
      // Net worth: every card not hidden, every segment, and the house (the car's value is
      // unknown). The hidden card's rows and credit payment count nowhere.
      {"all",
       Json::object(),
       {{"netWorth", 10800 + 1000 + 1800 - 8100 + 1000000},
        {"assetCardsTotal", 13600},
        {"debtCardsTotal", -8100},
        {"totalOwed", 8100},
        {"hiddenCount", 1},
        {"creditPayments", 300},
        {"monthlyMinimum", 300},
        {"monthIncome", 10000},
        {"monthExpenses", 1550},
        {"selectedIncome", 13000},
        {"selectedExpenses", 2450},
        {"businessIncome", 3000},
        {"businessExpenses", 1200},
        {"businessPnl", 1800},
        // Groceries 500 - 300 spent this month, Fuel on B 300 - 0.
        {"budgetLeft", 500},
        {"assetTotal", 1000000},
        {"assetGainLoss", 200000}},
       {"Balance", "Income", "Expenses", "Budget Left"},
       {1005500, 13000, 2450, 500}},
      // Card A selected: Groceries counts A's 200 only.
      {"card A",
       {{"selectedAccountId", a}},
       {{"selectedIncome", 10000}, {"selectedExpenses", 200}, {"budgetLeft", 600}},
       {"A", "Income", "Expenses", "Budget Left"},
       {10800, 10000, 200, 600}},
      // A hidden card selected while the strip shows it: its balance, none of its rows.
      {"hidden card shown",
       {{"selectedAccountId", hidden}, {"showHidden", true}},
       {{"selectedIncome", 0}, {"selectedExpenses", 0}, {"monthIncome", 10000}},
       {"Hidden", "Income", "Expenses", "Budget Left"},
       {10743, 0, 0, 800}},
      // Hidden while selected, the strip no longer shows it: the net worth again.
      {"hidden card not shown",
       {{"selectedAccountId", hidden}},
       {{"selectedIncome", 0}},
       {"Balance", "Income", "Expenses", "Budget Left"},
       {1005500, 0, 0, 800}},
      // Business: the card-less row is in scope but never in the P&L.
      {"business",
       {{"segment", "business"}},
       {{"monthIncome", 0},
        {"monthExpenses", 1250},
        {"selectedIncome", 3000},
        {"selectedExpenses", 1250},
        {"businessPnl", 1800},
        {"netWorth", 1005500}},
       {"Balance", "Income", "Expenses", "Business P&L"},
       {1005500, 3000, 1250, 1800}},
      {"personal",
       {{"segment", "personal"}},
       {{"businessIncome", 0}, {"businessPnl", 0}, {"monthExpenses", 350}},
       {"Balance", "Income", "Expenses", "Budget Left"},
       {1005500, 10000, 1250, 500}},
  };
  for (const Case& c : cases) {
    const Json snapshot = read(c.args);
    for (const auto& [name, value] : c.figures)
      EXPECT_DOUBLE_EQ(snapshot["figures"][name].get<double>(), value) << c.what << ": " << name;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(snapshot["tiles"][i]["label"], c.tile_labels[i]) << c.what;
      EXPECT_DOUBLE_EQ(snapshot["tiles"][i]["value"].get<double>(), c.tile_values[i]) << c.what;
    }
  }
}

TEST_F(DashboardScopes, BudgetsListTheGlobalOnesAndTheSelectedCards) {
  // No card selected: the card budget is left out, yet counts in Budget Left.
  Json budgets = read()["budgets"];
  ASSERT_EQ(budgets["rows"].size(), 1u);
  EXPECT_EQ(budgets["rows"][0]["category"], "Groceries");
  EXPECT_EQ(budgets["rows"][0]["spent"], 300);
  EXPECT_EQ(budgets["rows"][0]["allCardsSpent"], nullptr);

  // Card B selected: its Fuel budget is listed, and Groceries shows B's 100 of every card's 300.
  // In budget order: Fuel before Groceries.
  budgets = read({{"selectedAccountId", b}})["budgets"];
  ASSERT_EQ(budgets["total"], 2);
  EXPECT_EQ(budgets["rows"][0]["card"]["name"], "B");
  EXPECT_EQ(budgets["rows"][0]["allCardsSpent"], nullptr);
  const Json& groceries = budgets["rows"][1];
  EXPECT_EQ(groceries["spent"], 100);
  EXPECT_EQ(groceries["meter"], Json({{"pct", 20}, {"state", nullptr}}));
  EXPECT_EQ(groceries["allCardsSpent"], 300);
  EXPECT_EQ(groceries["allCardsMeter"], Json({{"pct", 60}, {"state", nullptr}}));

  // The search reads the category, lower-cased and untrimmed; blank filters nothing.
  EXPECT_EQ(read({{"search", "GROC"}})["budgets"]["total"], 1);
  EXPECT_EQ(read({{"search", " groc"}})["budgets"]["total"], 0);
  EXPECT_EQ(read({{"search", "   "}})["budgets"]["total"], 1);
  EXPECT_TRUE(read({{"search", "fuel"}})["budgets"]["anyBudgets"]);
}

TEST_F(DashboardScopes, RecentRowsOfTheSelection) {
  sql("INSERT INTO recurring_transactions (description, amount, type, category, account_id,"
      " frequency, next_due_date) VALUES ('Row', 10000, 'income', 'Salary', ?, 'monthly',"
      " '2025-07-01')",
      {a});
  const Json recent = read({{"recentLimit", 3}})["recent"];
  EXPECT_EQ(recent["total"], 7);  // the hidden card's two rows are out of scope
  ASSERT_EQ(recent["rows"].size(), 3u);
  EXPECT_EQ(recent["rows"][0]["category"], "Misc");
  EXPECT_EQ(recent["rows"][0]["card"], nullptr);
  EXPECT_EQ(recent["rows"][2]["date"], "2025-06-03");

  const Json salary = read({{"selectedAccountId", a}, {"search", "SAL"}})["recent"];
  ASSERT_EQ(salary["total"], 1);
  EXPECT_TRUE(salary["rows"][0]["isRecurringMatch"]);
  EXPECT_EQ(salary["rows"][0]["card"]["name"], "A");
  EXPECT_FALSE(read()["recent"]["rows"][1]["isRecurringMatch"]);

  const Json none = read({{"search", "nothing like it"}})["recent"];
  EXPECT_EQ(none["total"], 0);
  EXPECT_TRUE(none["anyTransactions"]);
}

// Each scope is read by the way its size asks for: card by card when it holds few rows, as
// every row of the ledger when it leaves few out, else every row tested for its card. Card A
// holds more rows than a scope read card by card may; then the hidden card's rows go, so that
// All is every row; then Biz holds as many as A. Every page and count must be the plain
// definition's, with or without a search.
TEST_F(DashboardScopes, RecentRowsOfEveryScopeAsDefined) {
  auto many = [&](std::int64_t card) {
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20001)"
        " INSERT INTO transactions (date, description, amount, type, category, account_id)"
        " SELECT printf('2024-%02d-%02d', i % 12 + 1, i % 28 + 1),"
        " CASE WHEN i % 500 = 0 THEN 'Uber trip' ELSE 'Shop ' || i END, -i, 'expense', 'Shop',"
        " ? FROM n",
        {card});
  };
  many(a);
  tx("2025-06-08", -15, "Transport", std::nullopt, "uber eats");
  tx("2025-06-09", -40, "Transport", biz, "Uber XL");
  // The selected rows as defined: no card or an in-scope card (the selected one alone), newest
  // first; the search in the lower-cased description, category or store.
  auto defined = [&](const std::string& cards, const std::string& search) {
    std::vector<std::int64_t> ids;
    store.database().read([&](Connection& db) {
      for_each_row(db,
                   "SELECT id FROM transactions WHERE (account_id IN (SELECT value FROM"
                   " json_each(?1)) OR (?1 LIKE '[null%' AND account_id IS NULL))"
                   " AND (?2 = '' OR instr(lower(description || '|' || IFNULL(category, '') ||"
                   " '|' || IFNULL(store, '')), ?2) > 0) ORDER BY date DESC, id DESC",
                   {cards, search},
                   [&](const Statement& row) { ids.push_back(row.column_integer(0)); });
    });
    return ids;
  };
  const std::string every = "[null," + std::to_string(a) + "," + std::to_string(b) + "," +
                            std::to_string(biz) + "," + std::to_string(credit) + "]";
  struct Case {
    Json args;
    std::string cards;
  };
  const Case cases[] = {
      {Json::object(), every},
      {{{"segment", "personal"}},
       "[null," + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(credit) + "]"},
      {{{"segment", "business"}}, "[null," + std::to_string(biz) + "]"},
      {{{"selectedAccountId", biz}}, "[" + std::to_string(biz) + "]"},
      {{{"selectedAccountId", hidden}, {"showHidden", true}}, "[]"},
  };
  for (int phase = 0; phase < 3; ++phase) {
    if (phase == 1) sql("DELETE FROM transactions WHERE account_id = ?", {hidden});
    if (phase == 2) many(biz);
    for (const Case& c : cases) {
      for (const std::string search : {"", "uber", "UB", "qz", "sal"}) {
        Json args = c.args;
        args["search"] = search;
        args["recentLimit"] = 5;
        const Json recent = read(args)["recent"];
        const std::vector<std::int64_t> want = defined(c.cards, lower_case(search));
        EXPECT_EQ(recent["total"], want.size()) << args.dump();
        std::vector<std::int64_t> got;
        for (const Json& row : recent["rows"]) got.push_back(row["id"]);
        EXPECT_EQ(got, std::vector<std::int64_t>(
                           want.begin(), want.begin() + std::min<std::size_t>(5, want.size())))
            << args.dump();
      }
    }
  }
}

// What the page reads again when only the search or the number of Recent rows changes.
TEST_F(DashboardScopes, TheListsAloneAreTheSnapshots) {
  const Json requests[] = {
      Json::object(),
      {{"search", "groc"}, {"recentLimit", 2}},
      {{"segment", "business"}, {"search", "s"}},
      {{"selectedAccountId", b}, {"recentLimit", 1}},
  };
  for (Json args : requests) {
    args["today"] = "2025-06-15";
    const Json snapshot = call("read_dashboard", args);
    EXPECT_EQ(call("read_dashboard_lists", args),
              Json({{"recent", snapshot["recent"]}, {"budgets", snapshot["budgets"]}}))
        << args.dump();
  }
  EXPECT_EQ(refusal("read_dashboard_lists", {{"recentLimit", 201}}),
            "Recent limit must be a whole number from 0 to 200, not 201.");
}

TEST(DashboardRatios, ThresholdsOnTheUnroundedValue) {
  struct Case {
    double income, expenses, credit;
    std::optional<double> savings;
    RatioState savings_state;
    RatioState expense_state;
    RatioState debt_state;
  };
  using enum RatioState;
  const Case cases[] = {
      {100, 80, 0, 20, positive, normal, none},
      {100, 100, 36, 0, secondary, normal, secondary},  // 100 % spent is not overspending
      {100, 80.4, 43, 19.6, secondary, normal, secondary},
      {100, 115, 43.5, -15, negative, negative, negative},
      {1000, 0, 359, 100, positive, normal, positive},
      {0, 50, 300, std::nullopt, none, none, none},  // no income: every ratio "—"
  };
  for (const Case& c : cases) {
    DashboardFigures figures;
    figures.month_income = c.income;
    figures.month_expenses = c.expenses;
    figures.credit_payments = c.credit;
    const DashboardRatios ratios = dashboard_ratios(figures);
    ASSERT_EQ(ratios.savings_rate.value.has_value(), c.savings.has_value()) << c.expenses;
    if (c.savings) {
      EXPECT_NEAR(*ratios.savings_rate.value, *c.savings, 1e-9);
    }
    EXPECT_EQ(ratios.savings_rate.state, c.savings_state) << c.expenses;
    EXPECT_EQ(ratios.expense_income.state, c.expense_state) << c.expenses;
    EXPECT_EQ(ratios.debt_income.state, c.debt_state) << c.credit;
  }
}

TEST_F(DashboardCommands, TaxFreeSavingsForTodaysTaxYear) {
  // The tax year 2027/2028 ends on 29 February 2028, which counts; a correction below 0 counts
  // for the lifetime only.
  sql("INSERT INTO tfsa_contributions (date, amount) VALUES ('2028-02-29', 1000),"
      " ('2027-03-01', 500), ('2027-02-28', 200), ('2027-06-01', -100)");
  const double table = *finance::tfsa_annual_limit("2027/2028");
  struct Case {
    std::optional<std::string> setting;
    double annual;
    double lifetime;
  };
  const Case cases[] = {
      {std::nullopt, table, 500000},
      {R"({"annualLimit": null, "lifetimeLimit": 700000})", table, 700000},
      {R"({"annualLimit": 0})", 0, 500000},  // 0 is a limit: 0 % used
      {"not json", table, 500000},
      {R"({"annualLimit": -5, "lifetimeLimit": "lots"})", table, 500000},
  };
  for (const Case& c : cases) {
    sql("DELETE FROM settings WHERE key = 'tfsa_limits'");
    if (c.setting) sql("INSERT INTO settings VALUES ('tfsa_limits', ?)", {*c.setting});
    const Json snapshot = call("read_dashboard", {{"today", "2028-02-29"}});
    const Json& f = snapshot["figures"];
    const std::string what = c.setting.value_or("none");
    EXPECT_EQ(f["tfsaThisYear"], 1500) << what;
    EXPECT_EQ(f["tfsaLifetime"], 1600) << what;
    EXPECT_EQ(f["annualLimit"], c.annual) << what;
    EXPECT_EQ(f["lifetimeLimit"], c.lifetime) << what;
    EXPECT_DOUBLE_EQ(f["annualUsage"].get<double>(), c.annual > 0 ? 1500 / c.annual * 100 : 0);
    EXPECT_DOUBLE_EQ(f["lifetimeUsage"].get<double>(), 1600 / c.lifetime * 100);
    EXPECT_EQ(snapshot["tfsa"]["count"], 4);
  }
}

TEST_F(DashboardCommands, ListsOfTheTabs) {
  const std::int64_t high = card("High", -8100, "credit_limit = 10000");
  card("Warning", -6000, "credit_limit = 10000");
  card("Normal", -5000, "credit_limit = 10000, min_payment_amount = 400");
  card("No limit", -10);
  // Spending of last month does not count against this month's budget.
  budget("Rent", 1000, std::nullopt);
  tx("2025-05-31", -900, "Rent", std::nullopt);
  tx("2025-06-01", -100, "Rent", std::nullopt);
  sql("INSERT INTO debit_orders (name, account_id, amount, day_of_month, is_active) VALUES"
      " ('Gym', ?, 300, 3, 0), ('Cover', ?, 200, 20, 0)",
      {high, high});
  sql("INSERT INTO assets (name, purchase_price, purchase_date, current_value, value_known,"
      " remaining_balance) VALUES ('Gift', 0, '2024-01-01', 500, 1, 100),"
      " ('Art', 1000, '2024-01-01', 0, 0, NULL)");

  const Json snapshot = read();
  const Json& debts = snapshot["debts"]["rows"];
  ASSERT_EQ(debts.size(), 4u);
  const std::pair<double, const char*> levels[] = {{81, "over"}, {60, "warning"}, {50, "normal"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(debts[i]["utilization"].get<double>(), levels[i].first);
    EXPECT_EQ(debts[i]["level"], levels[i].second);
  }
  EXPECT_EQ(debts[2]["min_payment_amount"], 400);
  EXPECT_EQ(debts[3]["utilization"], nullptr);

  const Json& rent = snapshot["budgets"]["rows"][0];
  EXPECT_EQ(rent["spent"], 100);
  EXPECT_EQ(rent["meter"]["pct"], 10);

  // Every order paused: nothing scheduled, both still counted.
  EXPECT_EQ(snapshot["figures"]["monthlyDebits"], 0);
  EXPECT_EQ(snapshot["figures"]["activeOrders"], 0);
  EXPECT_EQ(snapshot["debits"]["rows"].size(), 0u);
  EXPECT_EQ(snapshot["debits"]["total"], 2);

  // Newest first: the unknown value has no gain; bought for 0 with a balance left, 0 % paid.
  const Json& assets = snapshot["assets"]["rows"];
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(assets[0]["name"], "Art");
  EXPECT_EQ(assets[0]["gain"], nullptr);
  EXPECT_EQ(assets[1]["gain"], nullptr);
  EXPECT_EQ(assets[1]["paidShare"], 0);
}

// A credit card paid off to the cent sums to -2.27e-13 in binary: it is no debt, adds no
// minimum, and its balance is 0 without a sign.
TEST_F(DashboardCommands, APaidOffCardIsNoDebt) {
  const std::int64_t paid = card("Paid off", 0, "credit_limit = 10000, min_payment_amount = 250");
  tx("2025-06-02", -761.83, "Shopping", paid);
  tx("2025-06-03", -1176.89, "Shopping", paid);
  tx("2025-06-04", 1938.72, "Payment", paid);
  const Json snapshot = read();
  EXPECT_EQ(snapshot["debts"]["rows"].size(), 0u);
  EXPECT_EQ(snapshot["figures"]["monthlyMinimum"], 0);
  EXPECT_EQ(snapshot["figures"]["totalOwed"], 0);
  for (const Json& shown : snapshot["cards"]) {
    if (shown["id"] != paid) continue;
    EXPECT_EQ(shown["balance"].dump(), "0.0");
  }
}

TEST_F(DashboardCommands, ActiveDebitOrdersByTheirNextDate) {
  const std::int64_t c = card("C", 0);
  sql("INSERT INTO debit_orders (name, account_id, amount, day_of_month) VALUES"
      " ('Late', ?, 100, 10), ('Soon', ?, 50, 20), ('Paused', ?, 70, 16)",
      {c, c, c});
  sql("UPDATE debit_orders SET is_active = 0 WHERE name = 'Paused'");
  const Json snapshot = read();
  const Json& rows = snapshot["debits"]["rows"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["name"], "Soon");
  EXPECT_EQ(rows[0]["nextDebitDate"], "2025-06-20");
  EXPECT_EQ(rows[0]["dayLabel"], "20th");
  EXPECT_EQ(rows[1]["nextDebitDate"], "2025-07-10");
  EXPECT_EQ(snapshot["figures"]["monthlyDebits"], 150);
  EXPECT_EQ(snapshot["figures"]["activeOrders"], 2);
}

TEST_F(DashboardCommands, TwoLoadsAtOncePostADueItemOnce) {
  // Weekly from 1 June: due on the 1st, 8th and 15th.
  sql("INSERT INTO recurring_transactions (description, amount, type, frequency, next_due_date,"
      " auto_confirm) VALUES ('Allowance', 50, 'expense', 'weekly', '2025-06-01', 1)");
  auto load = [this] { return call("load_dashboard", {{"today", "2025-06-15"}}); };
  std::future<Json> first = std::async(std::launch::async, load);
  std::future<Json> second = std::async(std::launch::async, load);
  const Json answers[] = {first.get(), second.get()};
  EXPECT_EQ(answers[0]["postedCount"].get<int>() + answers[1]["postedCount"].get<int>(), 1);
  for (const Json& answer : answers) {
    EXPECT_EQ(answer["recent"]["total"], 3);
    EXPECT_DOUBLE_EQ(answer["figures"]["monthExpenses"].get<double>(), 150);
  }
  EXPECT_EQ(select("SELECT COUNT(*) FROM transactions"), SqlValue(std::int64_t{3}));
  EXPECT_EQ(load()["postedCount"], 0);
}

TEST_F(DashboardCommands, RefusesWhatItCannotRead) {
  EXPECT_EQ(refusal("read_dashboard", {{"segment", "work"}}),
            "Segment must be all, personal or business, not work.");
  EXPECT_EQ(refusal("load_dashboard", {{"month", "2025-13"}}),
            "Month must be written YYYY-MM, not 2025-13.");
  EXPECT_EQ(refusal("read_dashboard", {{"recentLimit", 500}}),
            "Recent limit must be a whole number from 0 to 200, not 500.");
  EXPECT_EQ(read()["month"], "2025-06");
}

}  // namespace
}  // namespace quor
