#pragma once

#include "core/sqlite/statement.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace quor {

class Connection;

// A prepared statement lent by a connection's cache; given back, reset, when the lease ends.
// Empty when the text held nothing but blanks and comments.
class PreparedStatement {
 public:
  PreparedStatement(Connection& owner, std::string key, std::optional<Statement> statement,
                    std::size_t consumed);
  ~PreparedStatement();
  PreparedStatement(const PreparedStatement&) = delete;
  PreparedStatement& operator=(const PreparedStatement&) = delete;

  bool empty() const { return !statement_; }
  Statement& operator*() { return *statement_; }
  Statement* operator->() { return &*statement_; }
  // How many bytes of the text the statement took; the rest may hold further statements.
  std::size_t consumed() const { return consumed_; }

 private:
  Connection& owner_;
  std::string key_;
  std::optional<Statement> statement_;
  std::size_t consumed_;
};

// One SQLite connection: foreign keys enforced, a 5 s busy timeout for locks held by another
// connection, extended result codes, the program's own functions (text_functions.h), SQLite's
// default journal and synchronous settings, and a cache of up to 100 prepared statements. Not for
// two threads at once; the owner serialises.
class Connection {
 public:
  static constexpr std::size_t kStatementCacheSize = 100;
  static constexpr int kBusyTimeoutMs = 5000;

  // Opens the file, creating an empty database when it does not exist; throws DatabaseError.
  explicit Connection(const std::filesystem::path& file);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* handle() const { return db_.get(); }

  // The first statement of `sql`, from the cache when it was prepared before.
  PreparedStatement prepare(std::string_view sql);
  // Runs statements that take no values and give no rows (BEGIN, COMMIT, PRAGMA ...).
  void exec(const std::string& sql);
  // The same without throwing; false when SQLite failed.
  bool try_exec(const char* sql) noexcept;

  bool in_transaction() const;
  std::int64_t last_insert_id() const;
  std::int64_t changes() const;
  std::int64_t total_changes() const;

  // In write-ahead-log mode: calls `committed(frames)` after each commit of this connection with
  // the frames the log then holds, in place of SQLite's automatic checkpoint, which it switches
  // off. `committed` runs inside the commit: it must not use this connection or wait.
  void on_log_commit(std::function<void(int frames)> committed);
  // Copies what the log holds into the file as far as no reader still needs it, without waiting
  // for readers or the writer (a passive checkpoint); throws DatabaseError.
  void checkpoint();

 private:
  friend class PreparedStatement;
  struct Cached {
    Statement statement;
    std::size_t consumed;
  };
  using Lru = std::list<std::pair<std::string, Cached>>;

  void give_back(std::string key, Statement statement, std::size_t consumed) noexcept;

  struct Close {
    void operator()(sqlite3* db) const;
  };
  // At a fixed address for SQLite, and kept until the connection has closed.
  std::unique_ptr<std::function<void(int)>> committed_;
  std::unique_ptr<sqlite3, Close> db_;
  Lru lru_;  // most recently used first
  std::unordered_map<std::string, Lru::iterator> cached_;
};

}  // namespace quor
