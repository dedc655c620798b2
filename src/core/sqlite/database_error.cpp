#include "core/sqlite/database_error.h"

#include <sqlite3.h>

namespace quor {

DatabaseError::DatabaseError(int code, const std::string& message)
    : std::runtime_error("error returned from database: (code: " + std::to_string(code) + ") " +
                         message),
      code_(code),
      sqlite_message_(message) {}

bool DatabaseError::is_constraint_violation() const {
  return (code_ & 0xff) == SQLITE_CONSTRAINT;
}

DatabaseError last_error(sqlite3* db) {
  return DatabaseError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

}  // namespace quor
