/*
 * Opens an SQLite database and lends out prepared statements from a least-recently-used cache.
 * prepare takes a statement out of the cache or compiles a new one, and the PreparedStatement that
 * carries it hands it back through give_back when destroyed. While lent, a statement is in neither
 * lru_ nor cached_, so two leases cannot share one. A lease refers to its connection and must end
 * before it.
 */
#include "core/sqlite/connection.h"

#include "core/sqlite/bound_rows.h"
#include "core/sqlite/database_error.h"
#include "core/sqlite/text_functions.h"

#include <sqlite3.h>

namespace quor {

PreparedStatement::PreparedStatement(Connection& owner, std::string key,
                                     std::optional<Statement> statement, std::size_t consumed)
    : owner_(owner), key_(std::move(key)), statement_(std::move(statement)), consumed_(consumed) {}

PreparedStatement::~PreparedStatement() {
  // An empty lease has nothing to give back, so a text of blanks and comments is compiled anew
  // each time.
  if (statement_) owner_.give_back(std::move(key_), std::move(*statement_), consumed_);
}

void Connection::Close::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

Connection::Connection(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  int result =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a handle even when opening fails. Owning it before the check gets it
  // closed when the constructor throws, after last_error has read its message.
  db_.reset(raw);
  if (result != SQLITE_OK) {
    if (raw == nullptr) throw DatabaseError(result, sqlite3_errstr(result));
    throw last_error(raw);
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  define_text_functions(raw);
  define_bound_rows(raw);
  // SQLite keeps this setting per connection and not in the file, so it has to be made at each
  // opening.
  exec("PRAGMA foreign_keys = ON");
}

Connection::~Connection() {
  // Statements go before the connection they belong to.
  cached_.clear();
  lru_.clear();
}

PreparedStatement Connection::prepare(std::string_view sql) {
  std::string key(sql);
  if (auto found = cached_.find(key); found != cached_.end()) {
    Cached cached = std::move(found->second->second);
    lru_.erase(found->second);
    cached_.erase(found);
    return PreparedStatement(*this, std::move(key), std::move(cached.statement), cached.consumed);
  }
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  int result = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &raw, &tail);
  if (result != SQLITE_OK) throw last_error(db_.get());
  // The tail points just past the first statement: for "SELECT 1; SELECT 2" consumed is 9, and a
  // caller can go on from there.
  std::size_t consumed = tail == nullptr ? sql.size() : static_cast<std::size_t>(tail - sql.data());
  if (raw == nullptr) return PreparedStatement(*this, std::move(key), std::nullopt, consumed);
  return PreparedStatement(*this, std::move(key), Statement(raw), consumed);
}

void Connection::give_back(std::string key, Statement statement, std::size_t consumed) noexcept {
  // Reset first, so that a statement waiting in the cache does not keep a read open.
  statement.reset();
  // A second lease of the same text while the first was out: keep the one already back.
  if (cached_.count(key) != 0) return;
  lru_.emplace_front(key, Cached{std::move(statement), consumed});
  cached_.emplace(std::move(key), lru_.begin());
  // At 101 entries the one given back longest ago goes. Its map entry is erased first, because the
  // key is read from the list node that pop_back destroys.
  if (lru_.size() > kStatementCacheSize) {
    cached_.erase(lru_.back().first);
    lru_.pop_back();
  }
}

void Connection::exec(const std::string& sql) {
  if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw last_error(db_.get());
}

bool Connection::try_exec(const char* sql) noexcept {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Connection::in_transaction() const {
  // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK.
  return sqlite3_get_autocommit(db_.get()) == 0;
}

std::int64_t Connection::last_insert_id() const {
  return sqlite3_last_insert_rowid(db_.get());
}

std::int64_t Connection::changes() const {
  return sqlite3_changes64(db_.get());
}

std::int64_t Connection::total_changes() const {
  return sqlite3_total_changes64(db_.get());
}

void Connection::on_log_commit(std::function<void(int)> committed) {
  committed_ = std::make_unique<std::function<void(int)>>(std::move(committed));
  sqlite3_wal_hook(
      db_.get(),
      [](void* callback, sqlite3*, const char*, int frames) {
        (*static_cast<std::function<void(int)>*>(callback))(frames);
        // Any other result would be reported as an error of the statement that committed, although
        // the commit stands.
        return SQLITE_OK;
      },
      committed_.get());
}

void Connection::checkpoint() {
  const int result =
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy means that the checkpoint could not be done now; the log keeps its content for a later
  // one, so this is no failure.
  if (result != SQLITE_OK && result != SQLITE_BUSY) throw last_error(db_.get());
}

}  // namespace quor
