#include "host/dispatch/heap.h"

#include <malloc.h>

namespace quor {

namespace {

// Trimming walks the heap (a few milliseconds); answers below this size leave too little behind
// to be worth it.
constexpr std::size_t kLargeAnswer = 4 * 1024 * 1024;

}  // namespace

void limit_heap_arenas() {
  mallopt(M_ARENA_MAX, 2);
}

void release_heap_after_answer(std::size_t answer_bytes) {
  if (answer_bytes >= kLargeAnswer) release_heap();
}

void release_heap() {
  malloc_trim(0);
}

}  // namespace quor
