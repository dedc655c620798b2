#pragma once

#include "core/sqlite/connection.h"

#include <type_traits>
#include <utility>

namespace quor {

// How a unit of work opens: a top-level write takes the write lock at once (BEGIN IMMEDIATE,
// so two writers never deadlock half-way), a top-level read waits for its first SELECT (BEGIN
// DEFERRED), and a unit inside an open transaction is a savepoint of it.
enum class UnitKind { write, read, savepoint };

// Undoes what the open transaction (or savepoint) did; never throws, so it can run while
// another failure is on its way out.
void roll_back(Connection& connection, bool savepoint) noexcept;
void begin(Connection& connection, UnitKind kind);
void commit(Connection& connection, bool savepoint);

// fn() as one unit of the given kind: when fn() or the COMMIT throws, everything fn() did is
// undone and the exception goes on.
template <class F>
auto run_as_unit(Connection& connection, UnitKind kind, F&& fn) -> std::invoke_result_t<F> {
  const bool savepoint = kind == UnitKind::savepoint;
  begin(connection, kind);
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

// Runs fn() inside one write transaction; inside an open transaction it nests as a savepoint,
// so an operation made of other operations stays one unit.
template <class F>
auto with_transaction(Connection& connection, F&& fn) -> std::invoke_result_t<F> {
  return run_as_unit(connection,
                     connection.in_transaction() ? UnitKind::savepoint : UnitKind::write,
                     std::forward<F>(fn));
}

// Runs fn() inside one read transaction: every SELECT in it sees the same committed state of
// the file, whatever another connection commits meanwhile. Inside an open transaction fn()
// runs in that one, which is one state already.
template <class F>
auto with_read_transaction(Connection& connection, F&& fn) -> std::invoke_result_t<F> {
  if (connection.in_transaction()) return std::forward<F>(fn)();
  return run_as_unit(connection, UnitKind::read, std::forward<F>(fn));
}

}  // namespace quor
