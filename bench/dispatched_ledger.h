#pragma once

// A copy of a generated ledger behind the dispatcher and the program's permission table, its
// commands called as the loopback mode calls them. Shared by the benchmarks that time whole
// command calls, JSON answers included.
#include "core/command/command_set.h"
#include "core/database/database.h"
#include "core/testing/temp_dir.h"
#include "host/dialog/dialog_queue.h"
#include "host/dispatch/dispatcher.h"
#include "host/dispatch/permissions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quor::bench {

struct Call {
  std::string command;
  std::string args;
};

class DispatchedLedger {
 public:
  // Adds the command sets the benchmark calls; the dialog queue answers the sets that ask.
  using AddSets = std::function<void(CommandRegistry&, DataStore&, DialogQueue&)>;

  DispatchedLedger(std::int64_t transactions, const AddSets& add_sets);

  // Dispatches `call` for window main; throws with the refusal unless it is answered 200.
  void call(const Call& call);

  DialogQueue& dialogs() { return dialogs_; }
  DataStore& store() { return store_; }

 private:
  testing::TempDir folder_;
  DataStore store_;
  DialogQueue dialogs_;
  CommandRegistry registry_;
  PermissionTable permissions_;
  std::unique_ptr<Dispatcher> dispatcher_;
};

// One DispatchedLedger per ledger size for the process, made on first use with `add_sets`.
DispatchedLedger& dispatched_ledger(std::int64_t transactions,
                                    const DispatchedLedger::AddSets& add_sets);

}  // namespace quor::bench
