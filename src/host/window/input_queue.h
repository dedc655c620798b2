#pragma once

#include <deque>

namespace quor {

// What the window can know of one of the web view's two input queues (keys; the pointer's
// presses, releases and moves). The view sends the events of a queue to the page's process one
// at a time, each after the page has answered the one before, so an event handed to the view
// may wait there while events of the other queue go ahead of it. The events handed to the view
// are numbered from 1 in their order; an event is taken once the page's process has dealt with
// it (or the view dropped it): it can no longer be overtaken.
//
// Three things tell that events were taken, none by a clock:
// - a question to the page's process, which it answers only after every event sent before the
//   question: when it was asked, the first event not known taken had been sent (the view sends
//   each as the one before is answered), so the answer tells that one was taken;
// - the page's own count of the events of the kinds it counts (key presses; pointer presses and
//   releases) since its document began: the first that many counted events were taken;
// - the view handing back an event the page left unhandled: it and all before it were taken.
class InputQueue {
 public:
  // One more event handed to the view; `counted` when the page counts events of its kind.
  // Returns its number.
  unsigned long hand(bool counted);
  // Every event up to `number` was taken.
  void taken_through(unsigned long number);
  // Everything handed so far was taken, or dropped with the page's process.
  void all_taken() { taken_through(handed_); }
  // The page's count since its document began.
  void page_counted(unsigned long count);
  // A new document counts from nought. Only the counted events known taken are taken as counted
  // before it: those the old document took unbeknown to the window are not in the new count
  // either, so the new count never runs ahead of what was taken.
  void new_document() { document_base_ = counted_taken_; }

  // Whether every counted event handed so far was taken.
  bool counted_taken() const { return untaken_counted_.empty(); }
  // The first event not known taken, 0 when all are: the one a question asked now settles.
  unsigned long first_untaken() const { return taken_ < handed_ ? taken_ + 1 : 0; }
  unsigned long handed() const { return handed_; }
  unsigned long taken() const { return taken_; }

 private:
  unsigned long handed_ = 0;
  unsigned long taken_ = 0;
  // The numbers of the counted events not known taken, oldest first.
  std::deque<unsigned long> untaken_counted_;
  unsigned long counted_taken_ = 0;
  unsigned long document_base_ = 0;
};

}  // namespace quor
