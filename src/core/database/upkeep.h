#pragma once

#include "core/sqlite/connection.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace quor {

class Database;

// What a large write leaves that no caller waits for, done on a thread of its own once the
// write has committed: the merging of the search index's segments that a write of many rows
// defers (add_transactions_in_bulk), then the checkpoint that copies the write-ahead log into
// the file. SQLite would do both at the end of the write itself: at a million rows, about a
// third of an import of 10 000 rows. Whatever is due when the program ends waits for the next
// large write.
class Upkeep {
 public:
  // After this many frames have been added to the log since the last round.
  static constexpr int kFramesPerRound = 1000;
  // The pages a merge step writes: each step is a write of its own, so others wait at most one.
  static constexpr int kMergePages = 256;

  // Starts the thread; `database` outlives it.
  Upkeep(Database& database, std::filesystem::path file);
  ~Upkeep();
  Upkeep(const Upkeep&) = delete;
  Upkeep& operator=(const Upkeep&) = delete;

  // From the writer after each commit (Connection::on_log_commit): the frames the log holds.
  void committed(int frames);
  // Waits until no round is due or under way.
  void settle();

 private:
  void run();
  void round();

  Database& database_;
  std::filesystem::path file_;
  std::unique_ptr<Connection> checkpointer_;  // the thread's own, opened on first use
  std::mutex mutex_;
  std::condition_variable changed_;
  int logged_ = 0;  // the frames the log held at the last commit
  int added_ = 0;   // frames added since the last round was asked for
  bool due_ = false;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quor
