#pragma once

#include "host/sql/connection_pool.h"

#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

namespace quor {

// The pools of the sql command set, keyed by the connection string exactly as the page sent
// it. Entries are never removed: a closed pool stays and refuses its calls.
class OpenDatabases {
 public:
  explicit OpenDatabases(PoolLimits limits = {}) : limits_(limits) {}

  // Makes a pool for the string's file (created when missing) and keeps it under that string,
  // replacing an earlier pool, which closes once its last call is done. Throws "invalid
  // connection url: {}", the application-data folder's texts, or a database error.
  void load(const std::string& connection_string);

  // The pool under `db`; throws "database {} not loaded".
  std::shared_ptr<ConnectionPool> find(const std::string& db) const;

  void close(const std::string& db);
  void close_all();

 private:
  const PoolLimits limits_;
  mutable std::shared_mutex mutex_;
  std::map<std::string, std::shared_ptr<ConnectionPool>> pools_;
};

}  // namespace quor
