// The dashboard's reads on generated ledgers of 100 000 and 1 000 000 transactions, with a few
// budgets, assets, debit orders, tax-free contributions and recurring items added (none due)
// and a business card of 96 rows: load_dashboard as the page calls it on entry (the posting
// finds nothing), read_dashboard in every scope (a segment chosen, a card selected), and
// read_dashboard_lists in every scope with each search and with more Recent rows (what the page
// reads when only the search or the tab's height changes), JSON answers included. Goal: 50 ms
// a read at 1 000 000. Before timing, each scope's answers are checked against the figures'
// plain definitions over every row in memory.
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
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace quor::bench {
namespace {

const char* const kToday = "2025-12-15";
const char* const kMonth = "2025-12";

// The business card the extras add, with its 96 rows.
constexpr std::int64_t kBusinessCard = 9;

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
    " ('Streaming', 199, 'expense', 'Entertainment', 3, 'monthly', '2025-12-28', 0, 0);"
    "INSERT INTO accounts (id, name, segment) VALUES (9, 'Side Business', 'business');"
    "WITH RECURSIVE m(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM m WHERE i < 47)"
    " INSERT INTO transactions (date, description, amount, type, category, account_id)"
    " SELECT date('2022-01-05', '+' || i || ' months'), 'Consulting fee', 8500, 'income',"
    " 'Salary', 9 FROM m UNION ALL SELECT date('2022-01-20', '+' || i || ' months'),"
    " 'Hosting', -450, 'expense', 'Subscriptions', 9 FROM m";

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

// The scopes the page looks through: the three segments, and a card of few rows selected.
struct Scope {
  const char* key;
  const char* label;
  Json args;
  // Whether a row of this card (none: no card) is selected, given the cards' segments.
  std::function<bool(std::optional<std::int64_t>, const std::string& segment)> selects;
};

const std::vector<Scope>& scopes() {
  static const std::vector<Scope> all = {
      {"all", "All", Json::object(), [](auto, const std::string&) { return true; }},
      {"personal",
       "Personal",
       {{"segment", "personal"}},
       [](auto card, const std::string& segment) { return !card || segment == "personal"; }},
      {"business",
       "Business (one card of 96 rows)",
       {{"segment", "business"}},
       [](auto card, const std::string& segment) { return !card || segment == "business"; }},
      {"card",
       "the business card selected",
       {{"selectedAccountId", kBusinessCard}},
       [](auto card, const std::string&) { return card == kBusinessCard; }},
  };
  return all;
}

struct Search {
  const char* key;
  const char* text;
  const char* label;
};

const Search kSearches[] = {
    {"rare", "netflix", "\"netflix\" (1 % of rows)"},
    {"common", "uber", "\"uber\" (11 % of rows)"},
    {"short", "ub", "\"ub\" (too short for the index)"},
    {"nowhere", "qz", "\"qz\" (in no row)"},
};

void expect_near(double got, double want, const std::string& what) {
  if (std::fabs(got - want) > 0.005)
    throw std::logic_error(what + " is " + std::to_string(got) + ", not " + std::to_string(want));
}

// A scope's figures and lists as 14.101's rules define them, from every card and row in memory.
struct Plain {
  double month_income = 0;
  double month_expenses = 0;
  double selected_income = 0;
  double selected_expenses = 0;
  std::int64_t rows = 0;
  std::vector<std::int64_t> newest;
  std::int64_t searched = 0;
  std::vector<std::int64_t> newest_searched;
};

std::vector<Plain> plain_figures(Connection& db, const std::string& search) {
  std::vector<Plain> plain(scopes().size());
  std::map<std::int64_t, const AccountWithBalance> cards;
  for (AccountWithBalance& card : list_accounts_with_balances(db)) cards.emplace(card.id, card);
  const std::string needle = lower_case(search);
  for (const Transaction& t : list_transactions(db)) {
    std::string segment;
    if (t.account_id) {
      auto found = cards.find(*t.account_id);
      if (found == cards.end() || found->second.hidden) continue;
      segment = found->second.segment;
    }
    const std::string text = lower_case(t.description) + "\n" +
                             lower_case(t.category.value_or("")) + "\n" +
                             lower_case(t.store.value_or(""));
    const bool found = text.find(needle) != std::string::npos;
    const bool income = t.type == "income";
    for (std::size_t s = 0; s < scopes().size(); ++s) {
      if (!scopes()[s].selects(t.account_id, segment)) continue;
      Plain& p = plain[s];
      ++p.rows;
      if (p.newest.size() < 100) p.newest.push_back(t.id);
      if (found && p.newest_searched.size() < 100) p.newest_searched.push_back(t.id);
      p.searched += found ? 1 : 0;
      if (!income && t.type != "expense") continue;
      (income ? p.selected_income : p.selected_expenses) += t.amount;
      if (t.date.starts_with(kMonth)) (income ? p.month_income : p.month_expenses) += t.amount;
    }
  }
  return plain;
}

void expect_rows(const Json& list, std::int64_t total, const std::vector<std::int64_t>& newest,
                 const std::string& what) {
  if (list["total"] != total) throw std::logic_error(what + ": Recent total");
  for (std::size_t i = 0; i < newest.size() && i < list["rows"].size(); ++i)
    if (list["rows"][i]["id"] != newest[i])
      throw std::logic_error(what + ": Recent row " + std::to_string(i));
}

void check(std::int64_t transactions) {
  Dashboard& board = dashboard(transactions);
  const std::vector<Plain> plain =
      board.store().database().read([](Connection& db) { return plain_figures(db, "uber"); });
  const Json load = board.call("load_dashboard", request());
  if (load["postedCount"] != 0) throw std::logic_error("the load posted an item");
  for (std::size_t s = 0; s < scopes().size(); ++s) {
    const Scope& scope = scopes()[s];
    const Plain& p = plain[s];
    const Json read = board.call("read_dashboard", request(scope.args));
    const Json& f = read["figures"];
    const std::string what = std::string(scope.key) + " at " + std::to_string(transactions);
    if (scope.args.contains("segment") || scope.args.empty()) {
      expect_near(f["monthIncome"], p.month_income, what + ": month income");
      expect_near(f["monthExpenses"], std::fabs(p.month_expenses), what + ": month expenses");
    }
    expect_near(f["selectedIncome"], p.selected_income, what + ": selected income");
    expect_near(f["selectedExpenses"], std::fabs(p.selected_expenses),
                what + ": selected expenses");
    Json more = scope.args;
    more["recentLimit"] = 100;
    expect_rows(board.call("read_dashboard_lists", request(more))["recent"], p.rows, p.newest,
                what);
    more["search"] = "uber";
    expect_rows(board.call("read_dashboard_lists", request(more))["recent"], p.searched,
                p.newest_searched, what + ", search uber");
  }
}

void run(benchmark::State& state, const char* command, const Json& args) {
  Dashboard& board = dashboard(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(board.call(command, args).dump());
}

// The page's Recent tab asks for as many rows as it shows: 9 at first, then 4 as the figures
// above it are drawn; a taller window asks for more.
Json listed(Json args) {
  args["recentLimit"] = 9;
  return request(std::move(args));
}

// The rows of the summary, in the order registered; names and labels kept for the run.
std::vector<SummaryRow>& summary() {
  static std::vector<SummaryRow> rows;
  return rows;
}

void add(const std::string& name, const std::string& label, const char* command, Json args) {
  static std::deque<std::string> texts;
  const char* kept_name = texts.emplace_back(name).c_str();
  benchmark::RegisterBenchmark(
      kept_name, [command, args](benchmark::State& state) { run(state, command, args); })
      ->Arg(kSmall)
      ->Arg(kLarge)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(0.5);
  summary().push_back({kept_name, texts.emplace_back(label).c_str(), "50 ms"});
}

void register_benchmarks() {
  add("BM_LoadDashboard", "load_dashboard (the page's open): All, nothing due", "load_dashboard",
      listed(Json::object()));
  for (const Scope& scope : scopes())
    add(std::string("BM_Scope_") + scope.key, std::string("read_dashboard: ") + scope.label,
        "read_dashboard", listed(scope.args));
  add("BM_MoreRecentRows", "read_dashboard_lists: All, 30 Recent rows", "read_dashboard_lists",
      request({{"recentLimit", 30}}));
  for (const Scope& scope : scopes())
    for (const Search& search : kSearches) {
      Json args = scope.args;
      args["search"] = search.text;
      add(std::string("BM_Search_") + scope.key + "_" + search.key,
          std::string("read_dashboard_lists: ") + scope.label + ", search " + search.label,
          "read_dashboard_lists", listed(args));
    }
}

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  // Posting reads the clock's today: the same day as the requests'.
  setenv("QUOR_TODAY", quor::bench::kToday, 0);
  quor::bench::register_benchmarks();
  return quor::bench::run_with_summary(
      argc, argv, quor::bench::summary(),
      [] {
        quor::bench::check(quor::bench::kSmall);
        quor::bench::check(quor::bench::kLarge);
      },
      "Goal at 1M");
}
