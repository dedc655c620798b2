#pragma once

#include "core/store/record_versions.h"

#include <cstdint>

namespace quor::testing {

// The record as a page that reads it now would show it: its id with its version now.
inline ShownRecord shown_now(Connection& db, const RecordKind& kind, std::int64_t id) {
  return {id, current_version(db, kind, id)};
}

}  // namespace quor::testing
