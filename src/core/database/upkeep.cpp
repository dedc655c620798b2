#include "core/database/upkeep.h"

#include "core/database/database.h"
#include "core/database/derived_tables.h"

namespace quor {

Upkeep::Upkeep(Database& database, std::filesystem::path file)
    : database_(database), file_(std::move(file)), thread_([this] { run(); }) {}

Upkeep::~Upkeep() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Upkeep::committed(int frames) {
  std::lock_guard lock(mutex_);
  added_ += frames >= logged_ ? frames - logged_ : frames;  // fewer: the log started over
  logged_ = frames;
  if (added_ < kFramesPerRound) return;
  added_ = 0;
  due_ = true;
  changed_.notify_all();
}

void Upkeep::settle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || (!due_ && !busy_); });
}

void Upkeep::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || due_; });
    if (stopping_) return;
    due_ = false;
    busy_ = true;
    lock.unlock();
    try {
      round();
    } catch (...) {
      // A failed step (the disk full, the file locked by another program) is tried again at
      // the next round; SQLite's own upkeep would have failed the write instead.
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

void Upkeep::round() {
  auto stopping = [this] {
    std::lock_guard lock(mutex_);
    return stopping_;
  };
  while (!stopping() &&
         database_.write([](Connection& db) { return merge_search_index(db, kMergePages); })) {
  }
  if (!checkpointer_) {
    checkpointer_ = std::make_unique<Connection>(file_);
    // A connection finds the log once it has opened the file, not before.
    checkpointer_->exec("PRAGMA journal_mode = WAL");
  }
  checkpointer_->checkpoint();
}

}  // namespace quor
