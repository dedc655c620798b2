/*
 * Opens the process's database once, on its own thread, and hands the same outcome to each caller.
 * A request moves the state from not_opened to opening under the mutex; the thread then stores the
 * database or the exception, and the shared future wakes the waiters.
 */
#include "core/store/database.h"

#include "core/platform/app_paths.h"
#include "core/store/bootstrap.h"

namespace quor {

Database::Database(const std::filesystem::path& file) : connection_(file) {
  bootstrap_schema(connection_);
}

DataStore::DataStore(std::function<std::filesystem::path()> locate) : locate_(std::move(locate)) {}

DataStore::~DataStore() {
  // Joining a thread that was never started throws, and destroying a running one ends the process.
  if (opener_.joinable()) opener_.join();
}

void DataStore::begin_opening() {
  std::lock_guard lock(mutex_);
  if (state_ != DatabaseState::not_opened) return;
  std::promise<void> done;
  outcome_ = done.get_future().share();
  state_ = DatabaseState::opening;
  opener_ = std::thread([this, done = std::move(done)]() mutable { open(std::move(done)); });
}

void DataStore::open(std::promise<void> done) {
  try {
    auto database = std::make_unique<Database>(locate_());
    {
      std::lock_guard lock(mutex_);
      database_ = std::move(database);
      state_ = DatabaseState::open;
    }
    // Set only after database_ is stored, so a waiter woken by the future can read the pointer
    // without the mutex.
    done.set_value();
  } catch (...) {
    {
      std::lock_guard lock(mutex_);
      state_ = DatabaseState::failed;
    }
    done.set_exception(std::current_exception());
  }
}

DatabaseState DataStore::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

Database& DataStore::database() {
  begin_opening();
  std::shared_future<void> outcome;
  {
    std::lock_guard lock(mutex_);
    outcome = outcome_;
  }
  outcome.get();
  return *database_;
}

DataStore& data_store() {
  static DataStore store([] { return ensure_app_data_folder() / "ploverbook.db"; });
  return store;
}

void start_database_bootstrap() {
  data_store().begin_opening();
}

Database& get_database() {
  return data_store().database();
}

}  // namespace quor
