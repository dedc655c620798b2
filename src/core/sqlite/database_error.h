#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

namespace quor {

// A failure that SQLite reported. what() is the text the pages show:
// "error returned from database: (code: N) message", N being SQLite's extended result code.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message);

  int code() const { return code_; }
  // SQLite's own words, without the code ("NOT NULL constraint failed: transactions.amount").
  const std::string& sqlite_message() const { return sqlite_message_; }
  // A row that a NOT NULL, UNIQUE, CHECK or key constraint refused.
  bool is_constraint_violation() const;

 private:
  int code_;
  std::string sqlite_message_;
};

// The error the connection holds after a failed call.
DatabaseError last_error(sqlite3* db);

// What a command of a domain set answers for a failure SQLite reported: a plain sentence saying
// that the change could not be saved (a write) or the data could not be read, and why, in the
// user's words ("This could not be saved: a card, asset or other record it refers to no longer
// exists."). SQLite's own text is for the sql set alone, whose callers write SQL.
std::string plain_database_failure(const DatabaseError& error, bool writing);

}  // namespace quor
