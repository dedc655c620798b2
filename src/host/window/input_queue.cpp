/*
 * Tracks how many events were handed over and how many are known taken; both numbers only grow, so
 * late or repeated news changes nothing.
 */
#include "host/window/input_queue.h"

#include <algorithm>

namespace quor {

unsigned long InputQueue::hand(bool counted) {
  ++handed_;
  if (counted) untaken_counted_.push_back(handed_);
  return handed_;
}

void InputQueue::taken_through(unsigned long number) {
  number = std::min(number, handed_);
  if (number <= taken_) return;
  taken_ = number;
  while (!untaken_counted_.empty() && untaken_counted_.front() <= number) {
    untaken_counted_.pop_front();
    ++counted_taken_;
  }
}

void InputQueue::page_counted(unsigned long count) {
  unsigned long counted = document_base_ + count;
  if (counted <= counted_taken_ || untaken_counted_.empty()) return;
  // With one counted event taken and a total of three, `newly` is 2, so everything up to the
  // second waiting number is taken.
  auto newly = std::min<unsigned long>(counted - counted_taken_, untaken_counted_.size());
  taken_through(untaken_counted_[newly - 1]);
}

}  // namespace quor
