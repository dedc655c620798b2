#pragma once

#include "core/command/command_set.h"

#include <optional>

namespace quor {

// What the command that this thread runs declared itself: a read or a write. The store takes
// its connection by it, so a command declared a write that reads through the store runs on
// the one writing connection, as its own writes inside that read must.
std::optional<Access> running_call_access();

// Marks this thread as running a command of the given access until the scope ends.
class CallAccessScope {
 public:
  explicit CallAccessScope(Access access);
  ~CallAccessScope();
  CallAccessScope(const CallAccessScope&) = delete;
  CallAccessScope& operator=(const CallAccessScope&) = delete;

 private:
  std::optional<Access> previous_;
};

}  // namespace quor
