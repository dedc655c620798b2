#pragma once

#include <cstddef>

namespace quor {

// glibc's malloc gives threads arenas of their own and keeps what a thread freed in its arena
// for that arena's next use. A whole-table answer (45 MB of JSON text at 100 000 transactions,
// a tree of several times that on its way) then stayed resident once per arena it had passed
// through: 3.6 GB after 20 answers on the loopback mode's worker threads.

// Lets every thread share two arenas; to be called first in main, before any thread starts.
void limit_heap_arenas();

// Hands the freed pages of the heap back to the system once an answer of `answer_bytes` has
// been built, when that answer was large; small answers leave the heap as it is.
void release_heap_after_answer(std::size_t answer_bytes);

// Hands the freed pages of the heap back to the system: after work whose answer is small but
// whose passing was large (a restore holds its whole file, parsed, until the commit: 375 MB
// stayed resident after a restore of 1 000 000 transactions).
void release_heap();

// release_heap when it goes out of scope, however the work before ended (a refused restore
// has read and parsed its file too).
class HeapReleaseAtExit {
 public:
  HeapReleaseAtExit() = default;
  ~HeapReleaseAtExit() { release_heap(); }
  HeapReleaseAtExit(const HeapReleaseAtExit&) = delete;
  HeapReleaseAtExit& operator=(const HeapReleaseAtExit&) = delete;
};

}  // namespace quor
