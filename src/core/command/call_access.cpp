/*
 * Each thread holds its own optional access; a scope saves the value it replaces and its
 * destructor puts it back, so scopes must end in reverse order.
 */
#include "core/command/call_access.h"

namespace quor {
namespace {

thread_local std::optional<Access> current_access;

}  // namespace

std::optional<Access> running_call_access() {
  return current_access;
}

CallAccessScope::CallAccessScope(Access access) : previous_(current_access) {
  current_access = access;
}

CallAccessScope::~CallAccessScope() {
  current_access = previous_;
}

}  // namespace quor
