// The import commit: 10 000 reviewed rows written in one transaction, as the review's "Import"
// button writes a year of a busy statement. Goal: at most 150 ms of core time.
//
// BM_CommitImport times commit_import alone; BM_CommitImportCommand the whole command from the
// JSON rows the page sends, through the store's write path. Each iteration starts from an
// empty ledger (the rows are deleted between iterations, untimed).
#include "core/database/bootstrap.h"
#include "core/import/import_commands.h"
#include "core/review/import_commit.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

namespace quor::bench {
namespace {

constexpr int kRows = 10000;

std::vector<ReviewedRow> reviewed_rows() {
  constexpr std::array<const char*, 6> kDescriptions = {
      "Checkers Hyper Sandton", "ATM withdrawal Rosebank", "Uber trip",
      "Monthly account fee",    "Salary ACME (Pty) Ltd",   "Vodacom airtime"};
  std::vector<ReviewedRow> rows(kRows);
  for (int i = 0; i < kRows; ++i) {
    ImportReviewRow& row = rows[static_cast<std::size_t>(i)].row;
    row.id = i;
    row.date = "2025-" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "-" +
               std::to_string(10 + i % 18);
    row.description = kDescriptions[static_cast<std::size_t>(i) % kDescriptions.size()];
    row.amount = 10 + (i % 977) * 1.25;
    row.type = i % 6 == 4 ? "income" : "expense";
    row.category = "Other";
    row.account_id = 1;
  }
  return rows;
}

Json rows_json(const std::vector<ReviewedRow>& rows) {
  Json list = Json::array();
  for (const ReviewedRow& reviewed : rows) {
    const ImportReviewRow& row = reviewed.row;
    list.push_back({{"id", row.id},
                    {"date", row.date},
                    {"description", row.description},
                    {"amount", row.amount},
                    {"type", row.type},
                    {"category", row.category},
                    {"accountId", 1},
                    {"paymentMethod", ""},
                    {"quantity", nullptr},
                    {"lineNote", nullptr},
                    {"selected", true}});
  }
  return list;
}

void check_written(Connection& db) {
  if (std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM transactions")) != kRows)
    throw std::logic_error("the commit did not write every row");
}

void BM_CommitImport(benchmark::State& state) {
  testing::TempDir dir;
  Connection db(dir.path() / "ploverbook.db");
  bootstrap_schema(db);
  const std::vector<ReviewedRow> rows = reviewed_rows();
  for (auto _ : state) {
    commit_import(db, rows);
    state.PauseTiming();
    check_written(db);
    db.exec("DELETE FROM transactions");
    state.ResumeTiming();
  }
}

void BM_CommitImportCommand(benchmark::State& state) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  CommandSet set = import_commands(store, [](const std::filesystem::path&) { return false; });
  const Json rows = rows_json(reviewed_rows());
  const Command& commit = *set.find("commit_import");
  // The call's arguments are built and freed untimed: the dispatcher's JSON, not the core's.
  std::optional<Invocation> call;
  for (auto _ : state) {
    state.PauseTiming();
    call.emplace(Invocation{Args("plugin:import|commit_import", {{"rows", rows}}), {}, {}});
    state.ResumeTiming();
    commit.run(*call);
    state.PauseTiming();
    call.reset();
    store.database().write([](Connection& db) {
      check_written(db);
      db.exec("DELETE FROM transactions");
    });
    state.ResumeTiming();
  }
}

BENCHMARK(BM_CommitImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitImportCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench

BENCHMARK_MAIN();
