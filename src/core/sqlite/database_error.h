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

}  // namespace quor
