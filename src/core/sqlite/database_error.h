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

 private:
  int code_;
};

// The error the connection holds after a failed call.
DatabaseError last_error(sqlite3* db);

}  // namespace quor
