// Writes a generated ledger to a new database file and, on request, as CSV, so that other
// tools can be measured on exactly the rows the benchmarks use.
//
// Usage: generate_ledger --db FILE [--transactions N] [--seed S] [--csv FOLDER]
#include "bench/ledger_generator.h"

#include "core/database/bootstrap.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: generate_ledger --db FILE [--transactions N] [--seed S] [--csv FOLDER]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  quor::bench::LedgerShape shape;
  std::string db_file, csv_folder;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return usage();
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--db")
      db_file = value;
    else if (flag == "--csv")
      csv_folder = value;
    else if (flag == "--transactions")
      shape.transactions = std::strtoll(value.c_str(), nullptr, 10);
    else if (flag == "--seed")
      shape.seed = std::strtoull(value.c_str(), nullptr, 10);
    else
      return usage();
  }
  if (db_file.empty()) return usage();
  try {
    if (std::filesystem::exists(db_file)) throw std::runtime_error(db_file + " exists already");
    const std::filesystem::path parent = std::filesystem::path(db_file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    quor::Connection db(db_file);
    quor::bootstrap_schema(db);
    quor::bench::generate_ledger(db, shape);
    if (!csv_folder.empty()) quor::bench::write_ledger_csv(db, csv_folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate_ledger: %s\n", e.what());
    return 1;
  }
  std::printf("%lld transactions written to %s\n", static_cast<long long>(shape.transactions),
              db_file.c_str());
  return 0;
}
