/*
 * Keeps one shared pool for each connection string. The lock guards only the map, never work on a
 * pool: callers use their own shared_ptr, so a pool can be replaced while calls still run on it.
 */
#include "host/sql/open_databases.h"

#include "host/sql/connection_url.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace quor {

void OpenDatabases::load(const std::string& connection_string) {
  // Opened before the lock is taken, so a failure leaves the earlier pool in place.
  auto pool = std::make_shared<ConnectionPool>(database_file(connection_string), limits_);
  std::shared_ptr<ConnectionPool> replaced;  // closed after the table is let go
  std::unique_lock lock(mutex_);
  std::shared_ptr<ConnectionPool>& slot = pools_[connection_string];
  replaced = std::move(slot);
  slot = std::move(pool);
}

std::shared_ptr<ConnectionPool> OpenDatabases::find(const std::string& db) const {
  std::shared_lock lock(mutex_);
  auto found = pools_.find(db);
  if (found == pools_.end()) throw std::runtime_error("database " + db + " not loaded");
  return found->second;
}

void OpenDatabases::close(const std::string& db) {
  find(db)->close();
}

void OpenDatabases::close_all() {
  // Copied out because close() waits for leases, which would otherwise block load under the lock.
  std::vector<std::shared_ptr<ConnectionPool>> all;
  {
    std::shared_lock lock(mutex_);
    for (const auto& [name, pool] : pools_) all.push_back(pool);
  }
  for (const auto& pool : all) pool->close();
}

}  // namespace quor
