// Each landed page's load, on generated ledgers of 100 000 and 1 000 000 transactions: the
// commands the page calls when it is shown, with their arguments, as bench/browser_pages.mjs
// recorded them from the pages in Chromium (bench/page_calls.json; QUOR_PAGE_CALLS there
// records them again), one after another through the dispatcher as the loopback mode runs them,
// JSON answers included. Then what the register asks as it is used, and the notifications'
// refresh on every navigation alone. Goals at 1 000 000 transactions: 50 ms for a page, 20 ms
// for a register page or search.
//
// The ledgers are copied before they are opened, since opening brings their schema up to date;
// QUOR_BENCH_LEDGER_DIR keeps the generated originals (see generated_ledgers.h). The
// exchange-rate client asks a closed port, as in the browser tests.
#include "bench/dispatched_ledger.h"
#include "bench/generated_ledgers.h"
#include "bench/summary_reporter.h"

#include "core/alerts/alerts_commands.h"
#include "core/goals/goals_page_commands.h"
#include "core/medical/medical_page_commands.h"
#include "core/rates/rates_auto_refresh.h"
#include "core/reports/reports_commands.h"
#include "core/testing/temp_dir.h"
#include "core/tools/tools_commands.h"
#include "host/application_sets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quor::bench {
namespace {

using PageLoad = std::vector<Call>;

// What every page calls as it is shown: the frame's notifications.
const Call kAlerts{"plugin:alerts|refresh_alerts", "{}"};

// The recorded loads by page, in the order of the file.
std::vector<std::pair<std::string, PageLoad>> recorded_loads() {
  std::ifstream file(QUOR_PAGE_CALLS_FILE);
  if (!file) throw std::runtime_error(std::string("cannot read ") + QUOR_PAGE_CALLS_FILE);
  std::vector<std::pair<std::string, PageLoad>> loads;
  const Json pages = Json::parse(file);
  for (const auto& [page, calls] : pages.items()) {
    PageLoad load;
    for (const Json& call : calls) load.push_back({call["command"], call["args"].dump()});
    loads.emplace_back(page, std::move(load));
  }
  return loads;
}

// The register's answer to a filter: its first page and the figures of the whole result.
PageLoad register_query(const std::string& filter) {
  return {{"plugin:data|register_page", R"({"filter":)" + filter + R"(,"offset":0,"limit":50})"},
          {"plugin:data|register_totals", R"({"filter":)" + filter + "}"}};
}

// The exchange-rate client of the finance and tools sets, one per ledger.
struct Rates {
  explicit Rates(DataStore& store)
      : client(store, finance::RatesService("http://127.0.0.1:9")), refresh(client, store) {}
  finance::RatesClient client;
  finance::RatesAutoRefresh refresh;
};

void add_page_sets(CommandRegistry& registry, DataStore& store, DialogQueue&) {
  static std::deque<Rates> rates;
  Rates& own = rates.emplace_back(store);
  registry.add(data_commands(store));
  registry.add(alerts_commands(store));
  registry.add(finance_commands(store, own.client, own.refresh));
  registry.add(dashboard_commands(store));
  registry.add(goals_commands(store));
  registry.add(medical_commands(store));
  registry.add(reports_commands(store));
  registry.add(tools_commands(store, own.client));
}

void run(benchmark::State& state, const PageLoad& calls) {
  DispatchedLedger& ledger = dispatched_ledger(state.range(0), add_page_sets);
  for (auto _ : state)
    for (const Call& call : calls) ledger.call(call);
}

// A search's first page comes first and is drawn at once; its figures are asked for once the
// typing rests, so each half is measured on its own.
void search_page(benchmark::State& state, const std::string& text) {
  run(state, {register_query(R"({"search":")" + text + R"("})")[0]});
}
void search_figures(benchmark::State& state, const std::string& text) {
  run(state, {register_query(R"({"search":")" + text + R"("})")[1]});
}
void BM_SearchRarePage(benchmark::State& state) {
  search_page(state, "netflix");
}
void BM_SearchRareFigures(benchmark::State& state) {
  search_figures(state, "netflix");
}
void BM_SearchCommonPage(benchmark::State& state) {
  search_page(state, "uber");
}
void BM_SearchCommonFigures(benchmark::State& state) {
  search_figures(state, "uber");
}
void BM_SearchShortPage(benchmark::State& state) {
  search_page(state, "ub");
}
void BM_SearchShortFigures(benchmark::State& state) {
  search_figures(state, "ub");
}
// Two characters met in no row: every row is read for the first page too.
void BM_SearchShortRarePage(benchmark::State& state) {
  search_page(state, "qz");
}
void BM_SearchShortRareFigures(benchmark::State& state) {
  search_figures(state, "qz");
}
void BM_RegisterCategory(benchmark::State& state) {
  run(state, register_query(R"({"category":"Groceries"})"));
}
void BM_RegisterCardAndYear(benchmark::State& state) {
  run(state, register_query(R"({"accountId":2,"from":"2023-03-15","to":"2024-03-14"})"));
}
void BM_RegisterLoadMore(benchmark::State& state) {
  run(state, {{"plugin:data|register_page", R"({"filter":{},"offset":50,"limit":50})"}});
}
void BM_Activity(benchmark::State& state) {
  run(state, {{"plugin:data|build_activity_feed", "{}"}});
}
// The frame's refresh on every navigation, alone.
void BM_Notifications(benchmark::State& state) {
  run(state, {kAlerts});
}
void BM_EveryRow(benchmark::State& state) {
  run(state, {{"plugin:data|list_transactions", "{}"}});
}

#define PAGE_BENCHMARK(name) \
  BENCHMARK(name)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->MinTime(0.5)

PAGE_BENCHMARK(BM_SearchRarePage);
PAGE_BENCHMARK(BM_SearchRareFigures);
PAGE_BENCHMARK(BM_SearchCommonPage);
PAGE_BENCHMARK(BM_SearchCommonFigures);
PAGE_BENCHMARK(BM_SearchShortPage);
PAGE_BENCHMARK(BM_SearchShortFigures);
PAGE_BENCHMARK(BM_SearchShortRarePage);
PAGE_BENCHMARK(BM_SearchShortRareFigures);
PAGE_BENCHMARK(BM_RegisterCategory);
PAGE_BENCHMARK(BM_RegisterCardAndYear);
PAGE_BENCHMARK(BM_RegisterLoadMore);
PAGE_BENCHMARK(BM_Activity);
PAGE_BENCHMARK(BM_Notifications);
BENCHMARK(BM_EveryRow)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each recorded page's load, first in the summary.
std::vector<SummaryRow> page_rows() {
  static std::deque<std::string> names;
  std::vector<SummaryRow> rows;
  for (auto& [page, calls] : recorded_loads()) {
    std::string named = "BM_Page_" + page;
    std::replace(named.begin(), named.end(), ' ', '_');
    const std::string& name = names.emplace_back(std::move(named));
    benchmark::RegisterBenchmark(name.c_str(),
                                 [calls = calls](benchmark::State& state) { run(state, calls); })
        ->Arg(kSmall)
        ->Arg(kLarge)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
    const std::string& label =
        names.emplace_back(page + " (" + std::to_string(calls.size()) + " calls)");
    rows.push_back({name.c_str(), label.c_str(), "50 ms"});
  }
  return rows;
}

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  // The generated ledgers end on 2025-12-31: a today inside them gives this month's figures
  // (the notifications, the card's spending) a month of rows to read.
  setenv("QUOR_TODAY", "2025-12-15", 0);
  std::vector<quor::bench::SummaryRow> rows = quor::bench::page_rows();
  const std::vector<quor::bench::SummaryRow> more = {
      {"BM_SearchRarePage", "register: search \"netflix\" (1 % of rows), first page", "20 ms"},
      {"BM_SearchRareFigures", "register: search \"netflix\", count and total", "100 ms"},
      {"BM_SearchCommonPage", "register: search \"uber\" (11 % of rows), first page", "20 ms"},
      {"BM_SearchCommonFigures", "register: search \"uber\", count and total", "100 ms"},
      {"BM_SearchShortPage", "register: search \"ub\" (too short for the index), first page",
       "20 ms"},
      {"BM_SearchShortFigures", "register: search \"ub\", count and total", "100 ms"},
      {"BM_SearchShortRarePage", "register: search \"qz\" (in no row), first page", "100 ms"},
      {"BM_SearchShortRareFigures", "register: search \"qz\", count and total", "100 ms"},
      {"BM_RegisterCategory", "register: filter a category (40 % of rows), page and figures",
       "20 ms"},
      {"BM_RegisterCardAndYear", "register: filter a card and a year, page and figures", "20 ms"},
      {"BM_RegisterLoadMore", "register: Load 50 more", "20 ms"},
      {"BM_Activity", "activity feed", "20 ms"},
      {"BM_Notifications", "notifications (every navigation)", "20 ms"},
      {"BM_EveryRow", "every row at once (list_transactions, no page calls it)", "-"},
  };
  rows.insert(rows.end(), more.begin(), more.end());
  return quor::bench::run_with_summary(argc, argv, rows, {}, "Goal at 1M");
}
