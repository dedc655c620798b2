#pragma once

#include "core/sqlite/connection.h"

#include <type_traits>
#include <utility>

namespace quor {

// Undoes what the open transaction (or savepoint) did; never throws, so it can run while
// another failure is on its way out.
void roll_back(Connection& connection, bool savepoint) noexcept;
void begin(Connection& connection, bool savepoint);
void commit(Connection& connection, bool savepoint);

// Runs fn() inside one transaction: BEGIN IMMEDIATE (the write lock is taken at once, so two
// writers never deadlock half-way) ... COMMIT; when fn() or the COMMIT throws, everything fn()
// did is rolled back and the exception goes on. Inside an open transaction it nests as a
// savepoint, so an operation made of other operations stays one unit.
template <class F>
auto with_transaction(Connection& connection, F&& fn) -> std::invoke_result_t<F> {
  const bool savepoint = connection.in_transaction();
  begin(connection, savepoint);
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
      std::forward<F>(fn)();
      commit(connection, savepoint);
    } else {
      auto result = std::forward<F>(fn)();
      commit(connection, savepoint);
      return result;
    }
  } catch (...) {
    roll_back(connection, savepoint);
    throw;
  }
}

}  // namespace quor
