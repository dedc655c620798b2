#pragma once

#include "core/command/command_set.h"
#include "host/sql/open_databases.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quor {

// The sql command set: load, execute, select and close over pooled SQLite connections.
class SqlPlugin {
 public:
  // Every call first runs `await_store`: the program passes the opening of its store, so that a
  // page's SQL waits, as every other command does, until the schema is up to date, and fails
  // with the opening's failure when that failed.
  explicit SqlPlugin(
      std::function<void()> await_store = [] {}, PoolLimits limits = {});

  // Loads each connection string as plugin:sql|load would; throws the first failure.
  void preload(const std::vector<std::string>& connection_strings);

  // The set "sql". Its commands keep the plugin's pools alive while they exist.
  CommandSet commands();

  // Closes every pool and waits for the calls still running on them.
  void close_all();

 private:
  std::function<void()> await_store_;
  std::shared_ptr<OpenDatabases> databases_;
};

}  // namespace quor
