#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>

namespace quor {

// The loopback server's open connections, at most `capacity` at a time, each with a thread of
// its own. A connection is either waiting on its peer (for the next request, the rest of a
// request, or room to send the answer) or being answered. At the cap, a new connection takes
// the place of one that waits, which is shut: peers that hold places without moving (idle,
// trickling or not reading) cannot keep the page's calls out, while a call being answered is
// never cut. The place given up is the longest-waiting one of a connection that never carried
// one of the page's calls, and only when there is none, the longest-waiting of the page's own:
// a browser keeps its connections open between calls and sends the next call on one of them,
// and shutting it at that moment would fail the call. Only when every place is being answered
// is the new connection turned away.
class ConnectionTable {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ConnectionTable(size_t capacity) : capacity_(capacity) {}

  // Takes the connection in, waiting on its peer from now on. False when it is turned away (the
  // caller closes it) or the table is shutting.
  bool add(int fd);

  // The connection starts or ends waiting on its peer.
  void waiting(int fd, bool on_peer);

  // The connection carries one of the page's calls (admitted, so with the token).
  void carries_call(int fd);

  // Closes the connection and forgets it.
  void remove(int fd);

  // Shuts every connection, refuses new ones, and returns once each has been removed.
  void shut_all();

 private:
  struct Place {
    bool waiting = true;
    Clock::time_point since;
    bool carried_call = false;
    bool shut = false;  // made room for a newer one; its thread has yet to remove it
  };

  void make_room();

  const size_t capacity_;
  std::mutex mutex_;
  std::condition_variable all_removed_;
  std::map<int, Place> places_;
  size_t shut_ = 0;
  bool closing_ = false;
};

}  // namespace quor
