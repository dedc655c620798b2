// How long a small page call waits while a long one runs beside it, on copies of the generated
// ledgers of 100 000 and 1 000 000 transactions, each call through the dispatcher as the
// loopback mode runs them: a setting read while the reports page sums ten years, the cards'
// list and a setting's save while a full backup is written (its save dialog answered by the
// test queue). Goal at 1 000 000 transactions: 50 ms for any of them.
//
// Each iteration starts the long call, lets it get under way, then times the small one; the
// counter `during` is the share of small calls answered while the long one still ran (1 when
// they run side by side, 0 when each waited for the long call to end).
#include "bench/dispatched_ledger.h"
#include "bench/generated_ledgers.h"
#include "bench/summary_reporter.h"

#include "core/reports/reports_commands.h"
#include "core/testing/temp_dir.h"
#include "host/application_sets.h"
#include "host/backup/backup_commands.h"
#include "host/dialog/dialog_queue.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace quor::bench {
namespace {

const Call kSetting{"plugin:data|get_setting", R"({"key":"currency"})"};
const Call kSaveSetting{"plugin:data|set_setting",
                        R"({"key":"custom_account_purposes","value":"[]"})"};
const Call kCards{"plugin:data|list_accounts_with_balances", "{}"};
const Call kTenYearReport{"plugin:reports|compute_report",
                          R"({"period":"custom","customStart":"2016-01-01",)"
                          R"("customEnd":"2025-12-31"})"};
const Call kBackup{"plugin:backup|export_full_backup", "{}"};

void add_sets(CommandRegistry& registry, DataStore& store, DialogQueue& dialogs) {
  registry.add(data_commands(store));
  registry.add(reports_commands(store));
  registry.add(backup_commands(store, dialogs));
}

// The backup's save dialog is answered by the queue, a file beside the ledger's copy.
void call(DispatchedLedger& ledger, const Call& call, const std::filesystem::path& backup) {
  if (call.command == kBackup.command)
    ledger.dialogs().push(DialogQueue::Kind::save, backup.string());
  ledger.call(call);
}

// A head start for the long call: enough to take whatever it takes first, far less than it
// lasts on either ledger.
constexpr auto kUnderWay = std::chrono::milliseconds(5);

void small_during_long(benchmark::State& state, const Call& small, const Call& long_call) {
  DispatchedLedger& ledger = dispatched_ledger(state.range(0), add_sets);
  const testing::TempDir folder;
  const std::filesystem::path backup = folder.path() / "backup.quor";
  int during = 0;
  for (auto _ : state) {
    std::atomic<bool> started = false;
    std::atomic<bool> ended = false;
    std::thread beside([&] {
      started = true;
      call(ledger, long_call, backup);
      ended = true;
    });
    while (!started) std::this_thread::yield();
    std::this_thread::sleep_for(kUnderWay);
    const auto begin = std::chrono::steady_clock::now();
    call(ledger, small, backup);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - begin;
    if (!ended) ++during;
    state.SetIterationTime(waited.count());
    beside.join();
  }
  state.counters["during"] = static_cast<double>(during) / static_cast<double>(state.iterations());
}

void BM_SettingDuringReport(benchmark::State& state) {
  small_during_long(state, kSetting, kTenYearReport);
}
void BM_CardsDuringBackup(benchmark::State& state) {
  small_during_long(state, kCards, kBackup);
}
void BM_SaveDuringBackup(benchmark::State& state) {
  small_during_long(state, kSaveSetting, kBackup);
}

#define CONTENTION_BENCHMARK(name)    \
  BENCHMARK(name)                     \
      ->Arg(kSmall)                   \
      ->Arg(kLarge)                   \
      ->Unit(benchmark::kMillisecond) \
      ->UseManualTime()               \
      ->Iterations(5)

CONTENTION_BENCHMARK(BM_SettingDuringReport);
CONTENTION_BENCHMARK(BM_CardsDuringBackup);
CONTENTION_BENCHMARK(BM_SaveDuringBackup);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  // Inside the generated ledgers' last month, as page_loads_bench.
  setenv("QUOR_TODAY", "2025-12-15", 0);
  return quor::bench::run_with_summary(
      argc, argv,
      {
          {"BM_SettingDuringReport", "get_setting while a ten-year report runs", "50 ms"},
          {"BM_CardsDuringBackup", "list_accounts_with_balances while a full backup runs", "50 ms"},
          {"BM_SaveDuringBackup", "set_setting while a full backup runs", "50 ms"},
      },
      {}, "Goal at 1M");
}
