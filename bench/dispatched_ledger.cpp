/*
 * Runs commands through a dispatcher, with the application's granted permissions, on a private
 * copy of a generated ledger. The copy, its store and its dispatcher are built once per size and
 * then shared by later callers.
 */
#include "bench/dispatched_ledger.h"

#include "bench/generated_ledgers.h"
#include "config/application_record.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <stdexcept>

namespace quor::bench {

DispatchedLedger::DispatchedLedger(std::int64_t transactions, const AddSets& add_sets)
    : store_([this] { return folder_.path() / "ploverbook.db"; }),
      permissions_(config::granted_commands()) {
  // Must precede the opening below, which would otherwise not find the generated rows.
  std::filesystem::copy_file(ledgers().file(transactions), folder_.path() / "ploverbook.db");
  add_sets(registry_, store_, dialogs_);
  dispatcher_ = std::make_unique<Dispatcher>(permissions_, registry_);
  store_.database();  // the first opening, with its migration, is not a page's
}

void DispatchedLedger::call(const Call& call) {
  CallOutcome outcome = dispatcher_->dispatch(call.command, Caller{"main", true}, call.args, {});
  if (outcome.status != 200) throw std::runtime_error(call.command + ": " + outcome.body);
  benchmark::DoNotOptimize(outcome.body);
}

DispatchedLedger& dispatched_ledger(std::int64_t transactions,
                                    const DispatchedLedger::AddSets& add_sets) {
  static std::map<std::int64_t, std::unique_ptr<DispatchedLedger>> open;
  // An empty slot means a first request. Only then is add_sets used; later calls for that size get
  // the existing ledger, whatever they pass.
  auto& held = open[transactions];
  if (!held) held = std::make_unique<DispatchedLedger>(transactions, add_sets);
  return *held;
}

}  // namespace quor::bench
