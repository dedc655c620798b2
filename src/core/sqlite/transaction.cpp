#include "core/sqlite/transaction.h"

namespace quor {

void begin(Connection& connection, UnitKind kind) {
  switch (kind) {
    case UnitKind::write:
      return connection.exec("BEGIN IMMEDIATE");
    case UnitKind::read:
      return connection.exec("BEGIN DEFERRED");
    case UnitKind::savepoint:
      return connection.exec("SAVEPOINT quor_nested");
  }
}

void commit(Connection& connection, bool savepoint) {
  connection.exec(savepoint ? "RELEASE quor_nested" : "COMMIT");
}

void roll_back(Connection& connection, bool savepoint) noexcept {
  // The failure that brought us here is the one to report. Since SQLite 3.7.11 a ROLLBACK
  // does not fail for a pending statement, which leaves only out-of-memory, and the caller's
  // failure meets that again.
  if (savepoint) {
    connection.try_exec("ROLLBACK TO quor_nested");
    connection.try_exec("RELEASE quor_nested");
  } else if (connection.in_transaction()) {
    // SQLite may have ended the transaction itself (a full disk, an interrupt).
    connection.try_exec("ROLLBACK");
  }
}

}  // namespace quor
