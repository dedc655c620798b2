/*
 * Turns SQLite's result codes into exceptions and into sentences for users. An extended code holds
 * its primary code in the low byte, so the code here compares the whole value for one exact cause
 * and the value masked with 0xff for a family of causes.
 */
#include "core/sqlite/database_error.h"

#include <sqlite3.h>

namespace quor {

DatabaseError::DatabaseError(int code, const std::string& message)
    : std::runtime_error("error returned from database: (code: " + std::to_string(code) + ") " +
                         message),
      code_(code),
      sqlite_message_(message) {}

bool DatabaseError::is_constraint_violation() const {
  // For example, SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19, which is
  // SQLITE_CONSTRAINT.
  return (code_ & 0xff) == SQLITE_CONSTRAINT;
}

// Call it right after the failure: a further call on the same connection may replace the code and
// message.
DatabaseError last_error(sqlite3* db) {
  return DatabaseError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

namespace {

std::string reason(int code) {
  // The exact causes come first, since the masked switch below would give them the general
  // constraint sentence.
  switch (code) {
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      return "a card, asset or other record it refers to no longer exists.";
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
      return "the same record exists already.";
  }
  switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      return "a value is missing or of the wrong kind.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program is writing to the data file. Try again in a moment.";
    case SQLITE_FULL:
      return "the disk is full.";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return "the data file can't be written to.";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the data file is damaged.";
    case SQLITE_IOERR:
      return "the data file could not be read or written.";
  }
  return "the data file refused it.";
}

}  // namespace

std::string plain_database_failure(const DatabaseError& error, bool writing) {
  return std::string(writing ? "This could not be saved: " : "The data could not be read: ") +
         reason(error.code());
}

}  // namespace quor
