// The import commit: 10 000 reviewed rows written in one transaction, as the review's "Import"
// button writes a year of a busy statement. Goal: at most 150 ms.
//
// BM_CommitImport times commit_import alone on an empty ledger; BM_CommitImportPosted the
// whole call as the page posts it, its JSON body of 1.9 MB through the dispatcher as the
// loopback mode runs it (parsed, checked, written, answered), on copies of the generated ledgers
// of 100 000 and 1 000 000 transactions (see generated_ledgers.h), whose indexes and search
// index each row joins. The rows are deleted again between iterations, untimed.
#include "bench/dispatched_ledger.h"
#include "bench/generated_ledgers.h"
#include "bench/summary_reporter.h"

#include "core/database/bootstrap.h"
#include "core/import/import_commands.h"
#include "core/review/import_commit.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <array>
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
    row.id = i + 1;
    const std::string month = (i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1);
    const std::string day = std::to_string(10 + i % 18);
    row.date = "2025-" + month + "-" + day;
    row.date_text = day + "/" + month + "/2025";
    row.description =
        std::string(kDescriptions[static_cast<std::size_t>(i) % kDescriptions.size()]) + " " +
        std::to_string(100000 + i);
    row.amount = 10 + (i % 977) * 1.25;
    row.type = i % 6 == 4 ? "income" : "expense";
    row.category = "Other";
    row.account_id = 1;
  }
  return rows;
}

// The body the review's "Import" button posts (commitImport, ui/api/imports.ts): the selected
// rows with the fields the commit reads, in their order.
std::string posted_body(const std::vector<ReviewedRow>& rows) {
  Json list = Json::array();
  for (const ReviewedRow& reviewed : rows) {
    const ImportReviewRow& row = reviewed.row;
    list.push_back({{"date", row.date},
                    {"description", row.description},
                    {"amount", row.amount},
                    {"type", row.type},
                    {"category", row.category},
                    {"accountId", *row.account_id},
                    {"paymentMethod", ""},
                    {"quantity", nullptr},
                    {"lineNote", nullptr},
                    {"isFee", false}});
  }
  return Json{{"rows", list}}.dump();
}

std::int64_t count_rows(Connection& db) {
  return std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM transactions"));
}

void BM_CommitImport(benchmark::State& state) {
  testing::TempDir dir;
  Connection db(dir.path() / "ploverbook.db");
  bootstrap_schema(db);
  const std::vector<ReviewedRow> rows = reviewed_rows();
  for (auto _ : state) {
    commit_import(db, rows);
    state.PauseTiming();
    if (count_rows(db) != kRows) throw std::logic_error("the commit did not write every row");
    db.exec("DELETE FROM transactions");
    state.ResumeTiming();
  }
}

void add_import_set(CommandRegistry& registry, DataStore& store, DialogQueue&) {
  registry.add(import_commands(store, [](const std::filesystem::path&) { return false; }));
}

void BM_CommitImportPosted(benchmark::State& state) {
  DispatchedLedger& ledger = dispatched_ledger(state.range(0), add_import_set);
  const Call commit{"plugin:import|commit_import", posted_body(reviewed_rows())};
  const auto [before, last_id] = ledger.store().database().read([](Connection& db) {
    return std::pair{count_rows(db),
                     std::get<std::int64_t>(select_value(db, "SELECT MAX(id) FROM transactions"))};
  });
  for (auto _ : state) {
    ledger.call(commit);
    state.PauseTiming();
    // What the commit left to the database's upkeep (upkeep.h) is done before the next call.
    Database& database = ledger.store().database();
    database.settle();
    database.write([&](Connection& db) {
      if (count_rows(db) != before + kRows)
        throw std::logic_error("the commit did not write every row");
      execute(db, "DELETE FROM transactions WHERE id > ?", {last_id});
    });
    database.settle();
    state.ResumeTiming();
  }
}

// Its argument, 0, is the ledger's size.
BENCHMARK(BM_CommitImport)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitImportPosted)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench

int main(int argc, char** argv) {
  return quor::bench::run_with_summary(
      argc, argv,
      {{"BM_CommitImportPosted", "commit_import of 10 000 rows as the page posts them", "150 ms"}},
      {}, "Goal at 1M");
}
