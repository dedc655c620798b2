// Each landed page's load, on generated ledgers of 100 000 and 1 000 000 transactions: the
// commands the page calls when it is shown (bench/browser_pages.mjs lists them as Chromium
// sees them), one after another through the dispatcher as the loopback mode runs them, JSON
// answers included. Goals at 1 000 000 transactions: 50 ms for a page, 20 ms for a register
// page or search.
//
// The ledgers are copied before they are opened, since opening brings their schema up to date;
// QUOR_BENCH_LEDGER_DIR keeps the generated originals (see generated_ledgers.h). Left out: the
// exchange-rate client's currency list (a constant), which needs the client.
#include "bench/dispatched_ledger.h"
#include "bench/generated_ledgers.h"
#include "bench/summary_reporter.h"

#include "core/alerts/alerts_commands.h"
#include "core/finance/finance_commands.h"
#include "core/goals/goals_page_commands.h"
#include "core/medical/medical_page_commands.h"
#include "core/testing/temp_dir.h"
#include "host/application_sets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace quor::bench {
namespace {

using PageLoad = std::vector<Call>;

// What every page calls as it is shown: the frame's notifications.
const Call kAlerts{"plugin:alerts|refresh_alerts", "{}"};
const Call kCurrency{"plugin:data|get_setting", R"({"key":"currency"})"};

// The dashboard's one load (the posting finds nothing due), the goals, the recurring manager's
// list behind the rail, the entry dialogs' lists and the card lists.
const PageLoad kDashboard = {kAlerts,
                             {"plugin:dashboard|load_dashboard", "{}"},
                             {"plugin:goals|goals_overview", "{}"},
                             kCurrency,
                             {"plugin:data|recurring_overview", "{}"},
                             {"plugin:data|today_string", "{}"},
                             {"plugin:data|entry_lists", R"({"withBudgetCategories":true})"},
                             {"plugin:data|read_custom_card_lists", "{}"}};

const PageLoad kRegisterLists = {kAlerts,
                                 kCurrency,
                                 {"plugin:data|list_recurring", "{}"},
                                 {"plugin:data|list_accounts_with_balances", "{}"},
                                 {"plugin:data|register_choices", "{}"}};

// The register's answer to a filter: its first page and the figures of the whole result.
PageLoad register_query(const std::string& filter) {
  return {{"plugin:data|register_page", R"({"filter":)" + filter + R"(,"offset":0,"limit":50})"},
          {"plugin:data|register_totals", R"({"filter":)" + filter + "}"}};
}

PageLoad with(PageLoad load, const PageLoad& more) {
  load.insert(load.end(), more.begin(), more.end());
  return load;
}

const PageLoad kCardsPage = {kAlerts,
                             {"plugin:data|today_string", "{}"},
                             kCurrency,
                             {"plugin:data|get_setting", R"({"key":"custom_account_purposes"})"},
                             {"plugin:data|parse_string_list", R"({"text":null})"},
                             {"plugin:data|merge_purposes", R"({"customPurposes":[]})"},
                             {"plugin:data|accounts_overview", R"({"customPurposes":[]})"}};

const PageLoad kCardDetail = {
    kAlerts,
    kCurrency,
    {"plugin:data|get_setting", R"({"key":"custom_account_purposes"})"},
    {"plugin:data|today_string", "{}"},
    {"plugin:data|parse_string_list", R"({"text":null})"},
    {"plugin:data|merge_purposes", R"({"customPurposes":[]})"},
    {"plugin:data|card_detail", R"({"id":2,"customPurposes":[]})"},
    {"plugin:finance|effective_annual_rate", R"({"nominalPercent":7.5,"frequency":"monthly"})"}};

void add_page_sets(CommandRegistry& registry, DataStore& store, DialogQueue&) {
  registry.add(data_commands(store));
  registry.add(alerts_commands(store));
  registry.add(finance_commands());
  registry.add(dashboard_commands(store));
  registry.add(goals_commands(store));
  registry.add(medical_commands(store));
}

void run(benchmark::State& state, const PageLoad& calls) {
  DispatchedLedger& ledger = dispatched_ledger(state.range(0), add_page_sets);
  for (auto _ : state)
    for (const Call& call : calls) ledger.call(call);
}

void BM_Dashboard(benchmark::State& state) {
  run(state, kDashboard);
}
void BM_RegisterFirstPage(benchmark::State& state) {
  run(state, with(kRegisterLists, register_query("{}")));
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
void BM_CardsPage(benchmark::State& state) {
  run(state, kCardsPage);
}
void BM_CardDetail(benchmark::State& state) {
  run(state, kCardDetail);
}
// The frame's refresh on every navigation, alone.
void BM_Notifications(benchmark::State& state) {
  run(state, {kAlerts});
}
void BM_BudgetsPage(benchmark::State& state) {
  run(state, {kAlerts, kCurrency, {"plugin:data|budgets_overview", "{}"}});
}
void BM_MedicalPage(benchmark::State& state) {
  run(state, {kAlerts, {"plugin:medical|medical_overview", "{}"}});
}
void BM_EveryRow(benchmark::State& state) {
  run(state, {{"plugin:data|list_transactions", "{}"}});
}

#define PAGE_BENCHMARK(name) \
  BENCHMARK(name)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->MinTime(0.5)

PAGE_BENCHMARK(BM_Dashboard);
PAGE_BENCHMARK(BM_RegisterFirstPage);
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
PAGE_BENCHMARK(BM_CardsPage);
PAGE_BENCHMARK(BM_CardDetail);
PAGE_BENCHMARK(BM_Notifications);
PAGE_BENCHMARK(BM_BudgetsPage);
PAGE_BENCHMARK(BM_MedicalPage);
BENCHMARK(BM_EveryRow)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  // The generated ledgers end on 2025-12-31: a today inside them gives this month's figures
  // (the notifications, the card's spending) a month of rows to read.
  setenv("QUOR_TODAY", "2025-12-15", 0);
  return quor::bench::run_with_summary(
      argc, argv,
      {
          {"BM_Dashboard", "dashboard", "50 ms"},
          {"BM_RegisterFirstPage", "register: lists, first page, figures", "50 ms"},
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
          {"BM_RegisterCardAndYear", "register: filter a card and a year, page and figures",
           "20 ms"},
          {"BM_RegisterLoadMore", "register: Load 50 more", "20 ms"},
          {"BM_Activity", "activity feed", "20 ms"},
          {"BM_CardsPage", "cards page", "50 ms"},
          {"BM_CardDetail", "card detail", "50 ms"},
          {"BM_Notifications", "notifications (every navigation)", "20 ms"},
          {"BM_BudgetsPage", "budgets page", "50 ms"},
          {"BM_MedicalPage", "medical aid page (this tax year)", "50 ms"},
          {"BM_EveryRow", "every row at once (list_transactions, no page calls it)", "-"},
      },
      {}, "Goal at 1M");
}
