// The full backup, its restore and the reset of all data on generated ledgers of 100 000 and
// 1 000 000 transactions. Goals at 100 000 transactions: a backup within 1 s, a restore within
// 2 s; at 1 000 000 a reset within 2 s. Each restore puts back the ledger's own backup, so the
// ledger stays as generated; a reset empties a copy.
#include "bench/generated_ledgers.h"
#include "bench/summary_reporter.h"
#include "core/backup/backup_document.h"
#include "core/backup/reset.h"
#include "core/backup/restore.h"
#include "core/database/bootstrap.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace quor::bench {
namespace {

std::filesystem::path backup_file(std::int64_t transactions) {
  return ledgers().folder() / ("ledger-" + std::to_string(transactions) + ".quor");
}

void BM_FullBackup(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  const std::filesystem::path file = backup_file(state.range(0));
  for (auto _ : state) export_full_backup(db, file, system_now_ms());
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

void BM_Restore(benchmark::State& state) {
  Connection& db = ledgers().get(state.range(0));
  const std::filesystem::path file = backup_file(state.range(0));
  if (!std::filesystem::exists(file)) export_full_backup(db, file, system_now_ms());
  for (auto _ : state) restore_backup(db, file);
  if (std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM transactions")) !=
      state.range(0))
    state.SkipWithError("the restored ledger lost rows");
}

void BM_Reset(benchmark::State& state) {
  testing::TempDir folder;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path file = folder.path() / "ledger.db";
    std::filesystem::copy_file(ledgers().file(state.range(0)), file,
                               std::filesystem::copy_options::overwrite_existing);
    Connection db(file);
    bootstrap_schema(db);
    state.ResumeTiming();
    reset_all_data(db, folder.path() / "documents");
    state.PauseTiming();
    if (std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM transactions")) != 0)
      state.SkipWithError("the reset left rows");
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FullBackup)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Restore)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Reset)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  return quor::bench::run_with_summary(
      argc, argv,
      {
          {"BM_FullBackup", "exportFullBackup, every table to a .quor file", "1000 ms"},
          {"BM_Restore", "restoreBackup of that file, checked then replacing everything",
           "2000 ms"},
          {"BM_Reset", "resetAllData, every table emptied (goal at 1M)", "2000 ms"},
      });
}
