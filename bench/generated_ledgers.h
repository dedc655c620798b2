#pragma once

#include "core/database/database.h"
#include "core/sqlite/connection.h"
#include "core/testing/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

namespace quor::bench {

constexpr std::int64_t kSmall = 100000;
constexpr std::int64_t kLarge = 1000000;

// Generated ledgers by their number of transactions, each made once per run (or once for good:
// QUOR_BENCH_LEDGER_DIR=<folder> keeps the databases there and reuses them on the next run,
// since generating the million rows takes a while; by default they go to a temporary folder
// that is removed at the end).
class GeneratedLedgers {
 public:
  Connection& get(std::int64_t transactions);
  // The same ledger as the pages reach it, through the store.
  DataStore& store(std::int64_t transactions);
  // The folder the ledgers are kept in, for files a benchmark writes beside them.
  std::filesystem::path folder();
  // The ledger's file, generated first when missing, for a benchmark that opens a copy: a file
  // already there is left as it is (opening it would bring its schema up to date).
  std::filesystem::path file(std::int64_t transactions);

 private:
  std::filesystem::path path(std::int64_t transactions);

  std::unique_ptr<testing::TempDir> temporary_;
  std::map<std::int64_t, std::unique_ptr<Connection>> open_;
  std::map<std::int64_t, std::unique_ptr<DataStore>> stores_;
};

// The ledgers of this run.
GeneratedLedgers& ledgers();

}  // namespace quor::bench
