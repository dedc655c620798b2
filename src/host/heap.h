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

}  // namespace quor
