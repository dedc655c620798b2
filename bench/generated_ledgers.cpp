/*
 * Creates ledger databases on demand, one per transaction count, and hands out a connection, a
 * store or a file path for each. Whether the database file already exists decides if rows are
 * generated, and the two maps keep what was opened so that later calls return the same objects. A
 * store request goes through get() first, which puts the file in place.
 */
#include "bench/generated_ledgers.h"

#include "bench/ledger_generator.h"
#include "core/database/bootstrap.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace quor::bench {
namespace {

// Without ANALYZE: the program never runs it, so its queries must be planned well without the
// statistics.
void generate(Connection& db, std::int64_t transactions) {
  std::fprintf(stderr, "Generating a ledger of %lld transactions... ",
               static_cast<long long>(transactions));
  const auto start = std::chrono::steady_clock::now();
  LedgerShape shape;
  shape.transactions = transactions;
  generate_ledger(db, shape);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "%.1f s\n", took.count());
}

}  // namespace

Connection& GeneratedLedgers::get(std::int64_t transactions) {
  auto found = open_.find(transactions);
  if (found != open_.end()) return *found->second;
  const std::filesystem::path file = path(transactions);
  // Asked before the connection is opened, because opening and bootstrapping create the file and
  // the answer would then be true for a new ledger too.
  const bool ready = std::filesystem::exists(file);
  auto db = std::make_unique<Connection>(file);
  bootstrap_schema(*db);
  if (!ready) generate(*db, transactions);
  return *open_.emplace(transactions, std::move(db)).first->second;
}

DataStore& GeneratedLedgers::store(std::int64_t transactions) {
  get(transactions);
  auto found = stores_.find(transactions);
  if (found != stores_.end()) return *found->second;
  const std::filesystem::path file = path(transactions);
  // The lambda holds its own copy of the path, since the local is gone by the time the store may
  // ask again.
  auto store = std::make_unique<DataStore>([file] { return file; });
  return *stores_.emplace(transactions, std::move(store)).first->second;
}

std::filesystem::path GeneratedLedgers::file(std::int64_t transactions) {
  const std::filesystem::path file = path(transactions);
  if (!std::filesystem::exists(file)) get(transactions);
  return file;
}

std::filesystem::path GeneratedLedgers::path(std::int64_t transactions) {
  return folder() / ("ledger-" + std::to_string(transactions) + ".db");
}

std::filesystem::path GeneratedLedgers::folder() {
  if (const char* kept = std::getenv("QUOR_BENCH_LEDGER_DIR"); kept && *kept) {
    std::filesystem::create_directories(kept);
    return kept;
  }
  // Made once and kept, so that paths built later fall in the same folder.
  if (!temporary_) temporary_ = std::make_unique<testing::TempDir>();
  return temporary_->path();
}

GeneratedLedgers& ledgers() {
  static GeneratedLedgers instance;
  return instance;
}

}  // namespace quor::bench
