#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace quor::gtk {

// A failure may not unwind through GLib's C frames: every callback runs its body through
// this, and an escaping exception ends the process with status 101.
template <class Body>
auto guarded(const char* where, Body&& body) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "QUOR stopped: %s failed: %s\n", where, e.what());
  } catch (...) {
    std::fprintf(stderr, "QUOR stopped: %s failed\n", where);
  }
  std::fflush(stderr);
  std::_Exit(101);
}

}  // namespace quor::gtk
