#include "core/sqlite/database_error.h"

#include <sqlite3.h>

namespace quor {

DatabaseError::DatabaseError(int code, const std::string& message)
    : std::runtime_error("error returned from database: (code: " + std::to_string(code) + ") " +
                         message),
      code_(code) {}

DatabaseError last_error(sqlite3* db) {
  return DatabaseError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

}  // namespace quor
