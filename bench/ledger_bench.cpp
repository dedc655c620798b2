// The ledger's read paths on generated ledgers of 100 000 and 1 000 000 transactions: the
// balances of every card, one page of the register, the dashboard's subscription and cash-flow
// reads, and the budgets page's read. Goals at 100 000 transactions: balances within 30 ms, a
// page within 5 ms, each dashboard read within 20 ms (100 ms at 1 000 000), the budgets page's
// read within 50 ms.
//
// QUOR_BENCH_LEDGER_DIR=<folder> keeps the generated databases there and reuses them on the
// next run (see generated_ledgers.h).
#include "bench/generated_ledgers.h"
#include "bench/ledger_generator.h"
#include "bench/summary_reporter.h"

#include "core/budgets/budget_commands.h"
#include "core/budgets/budgets.h"
#include "core/currency/wallet_store.h"
#include "core/dashboard/cash_flow_commands.h"
#include "core/dashboard/subscription_commands.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/ledger/ledger_transfers.h"
#include "core/sqlite/query.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

namespace quor::bench {
namespace {

// The register as a user searches it: one card, one year, a word of the description.
TransactionFilter searched_filter() {
  TransactionFilter filter;
  filter.account_id = LedgerCards::cheque;
  filter.from = "2023-01-01";
  filter.to = "2023-12-31";
  filter.search = "uber";
  return filter;
}

// The faster query shapes must give what the plain definitions give: balances from a
// separate sum per card, the page from filtering every row in memory.
void check_results(Connection& db) {
  std::map<std::int64_t, double> sums;
  for_each_row(db, "SELECT account_id, SUM(amount) FROM transactions GROUP BY account_id", {},
               [&](const Statement& row) { sums[row.column_integer(0)] = row.column_real(1); });
  for (const AccountWithBalance& card : list_accounts_with_balances(db))
    if (std::fabs(card.balance - (card.starting_balance + sums[card.id])) > 0.005)
      throw std::logic_error("balance of card " + card.name + " differs from its rows");

  const TransactionFilter filter = searched_filter();
  std::vector<std::int64_t> expected;
  for (const Transaction& t : list_transactions(db)) {
    std::string lower = t.description;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t.account_id == filter.account_id && t.date >= *filter.from && t.date <= *filter.to &&
        lower.find(*filter.search) != std::string::npos && expected.size() < 50)
      expected.push_back(t.id);
  }
  std::vector<std::int64_t> got;
  for (const Transaction& t : list_transactions_page(db, 50, 0, filter)) got.push_back(t.id);
  if (got != expected || got.size() != 50)
    throw std::logic_error("the register page differs from the filtered rows");
}

void BM_ListAccountsWithBalances(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(list_accounts_with_balances(db));
}

void BM_RegisterPageSearched(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  const TransactionFilter filter = searched_filter();
  for (auto _ : state) benchmark::DoNotOptimize(list_transactions_page(db, 50, 0, filter));
}

void BM_RegisterPageFirst(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(list_transactions_page(db, 50, 0, {}));
}

// Deleting one leg of a transfer deletes its partner, found by pair key. Each iteration adds a
// transfer and deletes it inside a transaction that is rolled back, so the ledger stays as
// generated.
void BM_DeleteTransferLeg(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  TransferInput transfer;
  transfer.date = "2024-06-30";
  transfer.from_account_id = LedgerCards::cheque;
  transfer.to_account_id = LedgerCards::savings;
  transfer.amount = 500;
  for (auto _ : state) {
    state.PauseTiming();
    db.exec("BEGIN");
    create_transfer(db, transfer);
    const std::int64_t leg = db.last_insert_id();
    state.ResumeTiming();
    delete_transaction(db, {leg, 1});
    state.PauseTiming();
    db.exec("ROLLBACK");
    state.ResumeTiming();
  }
}

// A page's read as the page calls it, answer written out, on the ledger's last day.
void run_page_read(benchmark::State& state, const CommandSet& set, const std::string& name) {
  const LedgerShape shape;
  const CivilDate after{shape.first_day.year + shape.years, shape.first_day.month,
                        shape.first_day.day};
  const Json args = {{"today", format_civil_date(add_days(after, -1))}};
  const Command& command = *set.find(name);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        std::get<Json>(command.run(Invocation{Args(name, args), {}, {}})).dump());
}

void run_dashboard_read(benchmark::State& state, const std::string& name) {
  DataStore& store = ledgers().store(state.range(0));
  CommandSet set("dashboard");
  add_subscription_commands(set, store);
  add_cash_flow_commands(set, store);
  run_page_read(state, set, name);
}

void BM_DetectSubscriptions(benchmark::State& state) {
  run_dashboard_read(state, "detect_subscriptions");
}

void BM_BuildForecast(benchmark::State& state) {
  run_dashboard_read(state, "build_forecast");
}

// The budgets page's one read, with budgets for all cards, for one card and for a category
// never spent in; every other category the ledger spends in is listed as unbudgeted.
void BM_BudgetsOverview(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  if (list_budgets(db).empty()) {
    create_budget(db, "Groceries", 6000, std::nullopt);
    create_budget(db, "Transport", 2500, LedgerCards::credit);
    create_budget(db, "Pets", 500, std::nullopt);
  }
  CommandSet set("data");
  add_budget_commands(set, ledgers().store(state.range(0)));
  run_page_read(state, set, "budgets_overview");
}

// The Multi-Currency Wallet's load: the foreign-currency totals over every transaction.
void BM_WalletLoad(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(tools::load_wallet(db, system_now_ms()));
}

BENCHMARK(BM_ListAccountsWithBalances)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterPageSearched)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterPageFirst)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTransferLeg)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectSubscriptions)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildForecast)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetsOverview)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalletLoad)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  return quor::bench::run_with_summary(
      argc, argv,
      {
          {"BM_ListAccountsWithBalances", "listAccountsWithBalances, every card", "30 ms"},
          {"BM_RegisterPageSearched", "listTransactionsPage, 50 rows: card, year, search", "5 ms"},
          {"BM_RegisterPageFirst", "listTransactionsPage, first 50 rows, no filter", "5 ms"},
          {"BM_DeleteTransferLeg", "deleteTransaction of a transfer leg (both legs go)", "-"},
          {"BM_DetectSubscriptions", "detect_subscriptions, today the ledger's last day",
           "20 ms (1M: 50 ms)"},
          {"BM_BuildForecast", "build_forecast, today the ledger's last day", "20 ms (1M: 100 ms)"},
          {"BM_BudgetsOverview", "budgets_overview, today the ledger's last day", "50 ms"},
          {"BM_WalletLoad", "wallet_load, the foreign-currency totals", "50 ms"},
      },
      [] { quor::bench::check_results(quor::bench::ledgers().get(quor::bench::kSmall)); });
}
