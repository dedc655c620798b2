#pragma once

#include "core/sqlite/connection.h"

#include <cstddef>
#include <exception>
#include <future>
#include <memory>
#include <vector>

namespace quor {

class Database;

// The connections for one read split into parts that run side by side, every one in the same
// committed state of the file: the calling read's own connection and spare readers of its pool.
// Only `db` itself when it is not a pooled reader of this thread's read, when a write is under
// way, or when `db` reads inside a transaction that a write has passed since the read began
// (the spare readers could not see that state any more). Writes of another process on the
// same file are not ordered by this program; the parts could differ by one of those.
class ReadParts {
 public:
  ReadParts(Connection& db, std::size_t most);
  ~ReadParts();
  ReadParts(const ReadParts&) = delete;
  ReadParts& operator=(const ReadParts&) = delete;

  std::size_t size() const { return connections_.size(); }
  Connection& operator[](std::size_t part) { return *connections_[part]; }

 private:
  bool pin_one_state();
  // Ends the read transactions this opened (the caller's own is the caller's to end).
  void end_spare_transactions() noexcept;

  Database* database_ = nullptr;
  std::vector<Connection*> connections_;
  std::size_t first_begun_ = 0;  // connections before it read in their caller's transaction
  std::vector<std::unique_ptr<Connection>> spare_;
};

// part(connection, index, count) for each of up to `most` parts, side by side on the
// connections of ReadParts; the results in the parts' order. The first failure goes on once
// every part has ended.
template <class T, class Part>
std::vector<T> read_in_parts(Connection& db, std::size_t most, Part part) {
  ReadParts connections(db, most);
  const std::size_t count = connections.size();
  std::vector<T> results(count);
  std::vector<std::future<void>> others;
  std::exception_ptr failure;
  try {
    for (std::size_t index = 1; index < count; ++index)
      others.push_back(std::async(std::launch::async, [&, index] {
        results[index] = part(connections[index], index, count);
      }));
    results[0] = part(connections[0], 0, count);
  } catch (...) {
    failure = std::current_exception();
  }
  for (std::future<void>& other : others) {
    try {
      other.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return results;
}

}  // namespace quor
