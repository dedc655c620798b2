// The dashboard's one load on generated ledgers of 100 000 and 1 000 000 transactions, with a
// few budgets, assets, debit orders, tax-free contributions and recurring items added (none
// due): load_dashboard as the page calls it on entry (the posting finds nothing, no search),
// and read_dashboard with a search, JSON answers included. Goals: 50 ms at 100 000, 300 ms at
// 1 000 000 for the load. Before timing, the answers are checked against the figures' plain
// definitions over every row in memory.
//
// The ledgers are copied before they are opened (see generated_ledgers.h).
#include "bench/generated_ledgers.h"
#include "bench/summary_reporter.h"

#include "core/dashboard/dashboard_commands.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

namespace quor::bench {
namespace {

const char* const kToday = "2025-12-15";
const char* const kMonth = "2025-12";

// What a household keeps beside its ledger: none of it due on the benchmark's today.
const char* const kExtras =
    "INSERT INTO budgets (category, monthly_limit, account_id) VALUES ('Groceries', 6000, NULL),"
    " ('Eating Out', 1500, NULL), ('Transport', 2000, 3), ('Entertainment', 800, NULL),"
    " ('Shopping', 2500, 7);"
    "INSERT INTO assets (name, purchase_price, purchase_date, current_value, value_known,"
    " remaining_balance) VALUES ('House', 1500000, '2019-04-01', 1850000, 1, 900000),"
    " ('Car', 320000, '2022-08-01', 240000, 1, 120000), ('Laptop', 25000, '2024-02-01', 0, 0,"
    " NULL);"
    "INSERT INTO debit_orders (name, account_id, amount, day_of_month, is_active) VALUES"
    " ('Life cover', 1, 450, 1, 1), ('Gym', 1, 399, 5, 1), ('Medical aid', 2, 2800, 25, 1),"
    " ('Old gym', 1, 300, 5, 0);"
    "INSERT INTO tfsa_contributions (date, amount) VALUES ('2025-03-05', 3000),"
    " ('2025-04-05', 3000), ('2025-05-05', 3000), ('2025-06-05', 3000), ('2025-07-05', 3000),"
    " ('2025-08-05', 3000), ('2025-09-05', 3000), ('2025-10-05', 3000), ('2025-11-05', 3000),"
    " ('2024-06-05', 36000);"
    "INSERT INTO recurring_transactions (description, amount, type, category, account_id,"
    " frequency, next_due_date, auto_confirm, is_bill) VALUES"
    " ('Salary', 42000, 'income', 'Salary', 1, 'monthly', '2025-12-25', 1, 0),"
    " ('Rent', 12000, 'expense', 'Rent', 1, 'monthly', '2026-01-01', 1, 1),"
    " ('Electricity', 1400, 'expense', 'Utilities', 1, 'monthly', '2025-12-20', 0, 1),"
    " ('Phone', 599, 'expense', 'Phone', 2, 'monthly', '2025-12-18', 0, 1),"
    " ('Streaming', 199, 'expense', 'Entertainment', 3, 'monthly', '2025-12-28', 0, 0)";

// The dashboard's command set on a copy of a ledger with the extras.
class Dashboard {
 public:
  explicit Dashboard(std::int64_t transactions)
      : store_([this] { return folder_.path() / "ploverbook.db"; }), set_("dashboard") {
    std::filesystem::copy_file(ledgers().file(transactions), folder_.path() / "ploverbook.db");
    store_.database().write([](Connection& db) { db.exec(kExtras); });
    add_dashboard_commands(set_, store_);
  }

  Json call(const std::string& name, Json args) {
    return std::get<Json>(set_.find(name)->run(
        Invocation{Args("plugin:dashboard|" + name, std::move(args)), {}, {}}));
  }

  DataStore& store() { return store_; }

 private:
  testing::TempDir folder_;
  DataStore store_;
  CommandSet set_;
};

Dashboard& dashboard(std::int64_t transactions) {
  static std::map<std::int64_t, std::unique_ptr<Dashboard>> open;
  auto& held = open[transactions];
  if (!held) held = std::make_unique<Dashboard>(transactions);
  return *held;
}

Json request(Json more = Json::object()) {
  more["today"] = kToday;
  more["month"] = kMonth;
  return more;
}

void expect_near(double got, double want, const std::string& what) {
  if (std::fabs(got - want) > 0.005)
    throw std::logic_error(what + " is " + std::to_string(got) + ", not " + std::to_string(want));
}

// The figures as 14.101's rules define them, from every card and row in memory.
struct Plain {
  double net_worth = 0;
  double month_income = 0;
  double month_expenses = 0;
  double selected_income = 0;
  double selected_expenses = 0;
  std::int64_t rows = 0;
  std::int64_t searched = 0;
  std::vector<std::int64_t> newest;
};

Plain plain_figures(Connection& db, const std::string& search) {
  Plain plain;
  std::map<std::int64_t, bool> hidden;
  for (const AccountWithBalance& card : list_accounts_with_balances(db)) {
    hidden[card.id] = card.hidden;
    if (!card.hidden) plain.net_worth += card.balance;
  }
  plain.net_worth += std::get<double>(
      select_value(db, "SELECT TOTAL(current_value) FROM assets WHERE value_known = 1"));
  const std::string needle = lower_case(search);
  for (const Transaction& t : list_transactions(db)) {
    if (t.account_id && (!hidden.contains(*t.account_id) || hidden[*t.account_id])) continue;
    ++plain.rows;
    if (plain.newest.size() < 100) plain.newest.push_back(t.id);
    const bool income = t.type == "income";
    if (income || t.type == "expense") {
      (income ? plain.selected_income : plain.selected_expenses) += t.amount;
      if (t.date.starts_with(kMonth))
        (income ? plain.month_income : plain.month_expenses) += t.amount;
    }
    const std::string text = lower_case(t.description) + "\n" +
                             lower_case(t.category.value_or("")) + "\n" +
                             lower_case(t.store.value_or(""));
    if (text.find(needle) != std::string::npos) ++plain.searched;
  }
  return plain;
}

void check(std::int64_t transactions) {
  Dashboard& board = dashboard(transactions);
  const Plain plain =
      board.store().database().read([](Connection& db) { return plain_figures(db, "uber"); });
  const Json load = board.call("load_dashboard", request());
  if (load["postedCount"] != 0) throw std::logic_error("the load posted an item");
  const Json& f = load["figures"];
  expect_near(f["netWorth"], plain.net_worth, "net worth");
  expect_near(f["monthIncome"], plain.month_income, "month income");
  expect_near(f["monthExpenses"], std::fabs(plain.month_expenses), "month expenses");
  expect_near(f["selectedIncome"], plain.selected_income, "selected income");
  expect_near(f["selectedExpenses"], std::fabs(plain.selected_expenses), "selected expenses");
  if (load["recent"]["total"] != plain.rows) throw std::logic_error("recent total");
  for (std::size_t i = 0; i < plain.newest.size(); ++i)
    if (load["recent"]["rows"][i]["id"] != plain.newest[i])
      throw std::logic_error("recent row " + std::to_string(i));
  const Json searched = board.call("read_dashboard", request({{"search", "uber"}}));
  if (searched["recent"]["total"] != plain.searched) throw std::logic_error("searched total");
}

void run(benchmark::State& state, const char* command, const Json& args) {
  Dashboard& board = dashboard(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(board.call(command, args).dump());
}

void BM_LoadDashboard(benchmark::State& state) {
  run(state, "load_dashboard", request());
}
void BM_DashboardCard(benchmark::State& state) {
  run(state, "read_dashboard", request({{"selectedAccountId", 3}}));
}
void BM_DashboardSearchRare(benchmark::State& state) {
  run(state, "read_dashboard", request({{"search", "netflix"}}));
}
void BM_DashboardSearchCommon(benchmark::State& state) {
  run(state, "read_dashboard", request({{"search", "uber"}}));
}
void BM_DashboardSearchShort(benchmark::State& state) {
  run(state, "read_dashboard", request({{"search", "ub"}}));
}
void BM_DashboardSearchShortRare(benchmark::State& state) {
  run(state, "read_dashboard", request({{"search", "qz"}}));
}

#define DASHBOARD_BENCHMARK(name) \
  BENCHMARK(name)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->MinTime(0.5)

DASHBOARD_BENCHMARK(BM_LoadDashboard);
DASHBOARD_BENCHMARK(BM_DashboardCard);
DASHBOARD_BENCHMARK(BM_DashboardSearchRare);
DASHBOARD_BENCHMARK(BM_DashboardSearchCommon);
DASHBOARD_BENCHMARK(BM_DashboardSearchShort);
DASHBOARD_BENCHMARK(BM_DashboardSearchShortRare);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  // Posting reads the clock's today: the same day as the requests'.
  setenv("QUOR_TODAY", quor::bench::kToday, 0);
  return quor::bench::run_with_summary(
      argc, argv,
      {
          {"BM_LoadDashboard", "load_dashboard: nothing due, no search", "50 ms"},
          {"BM_DashboardCard", "read_dashboard: a card selected", "50 ms"},
          {"BM_DashboardSearchRare", "read_dashboard: search \"netflix\" (1 % of rows)", "-"},
          {"BM_DashboardSearchCommon", "read_dashboard: search \"uber\" (11 % of rows)", "-"},
          {"BM_DashboardSearchShort", "read_dashboard: search \"ub\" (too short for the index)",
           "-"},
          {"BM_DashboardSearchShortRare", "read_dashboard: search \"qz\" (in no row)", "-"},
      },
      [] {
        quor::bench::check(quor::bench::kSmall);
        quor::bench::check(quor::bench::kLarge);
      });
}
