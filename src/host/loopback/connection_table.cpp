/*
 * Maps each descriptor to its place under one mutex, which make_room expects add to hold. A place
 * shut to make room stays in the map until its thread calls remove; shut_ counts these, so they
 * don't weigh against the capacity.
 */
#include "host/loopback/connection_table.h"

#include <sys/socket.h>
#include <unistd.h>

#include <tuple>

namespace quor {

bool ConnectionTable::add(int fd) {
  std::lock_guard lock(mutex_);
  if (closing_) return false;
  if (places_.size() - shut_ >= capacity_) make_room();
  // With capacity 3 and three places, shutting one leaves 3 - 1 = 2 and the newcomer fits.
  if (places_.size() - shut_ >= capacity_) return false;
  places_[fd] = Place{true, Clock::now()};
  return true;
}

void ConnectionTable::make_room() {
  auto chosen = places_.end();
  for (auto it = places_.begin(); it != places_.end(); ++it) {
    const Place& place = it->second;
    if (place.shut || !place.waiting) continue;
    // false sorts before true, so a connection without a call goes first; the earlier since
    // decides between equals.
    if (chosen == places_.end() || std::tie(place.carried_call, place.since) <
                                       std::tie(chosen->second.carried_call, chosen->second.since))
      chosen = it;
  }
  if (chosen == places_.end()) return;
  // Its thread wakes from its wait and removes it; until then the descriptor stays open, so no
  // new connection can be given the same number.
  shutdown(chosen->first, SHUT_RDWR);
  chosen->second.shut = true;
  ++shut_;
}

void ConnectionTable::waiting(int fd, bool on_peer) {
  std::lock_guard lock(mutex_);
  Place& place = places_.at(fd);
  place.waiting = on_peer;
  place.since = Clock::now();
}

void ConnectionTable::carries_call(int fd) {
  std::lock_guard lock(mutex_);
  places_.at(fd).carried_call = true;
}

void ConnectionTable::remove(int fd) {
  std::lock_guard lock(mutex_);
  auto found = places_.find(fd);
  if (found->second.shut) --shut_;
  places_.erase(found);
  close(fd);
  if (places_.empty()) all_removed_.notify_all();
}

void ConnectionTable::shut_all() {
  std::unique_lock lock(mutex_);
  closing_ = true;
  for (const auto& [fd, place] : places_) shutdown(fd, SHUT_RDWR);
  // The wait releases the mutex, which lets the connections' threads get into remove.
  all_removed_.wait(lock, [this] { return places_.empty(); });
}

}  // namespace quor
