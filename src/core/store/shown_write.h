#pragma once

// A command's write to one record as its page showed it: the arguments carry {"id", "version"}
// (shown_arg), and the record is compared inside the write's transaction (require_shown) before
// the work changes anything, so a record changed or deleted meanwhile is refused in its own
// words and nothing is written.

#include "core/store/command_json.h"
#include "core/store/record_versions.h"
#include "core/store/store_command.h"

#include <cstdint>
#include <functional>

namespace quor {

// The write itself, given the record's id once it has been found as shown.
using ShownWork = std::function<Json(Connection&, std::int64_t id)>;

// The operation that reads the shown record and `read`'s work from the arguments.
StoreOperation shown_write(const RecordKind& kind, std::function<ShownWork(const Args&)> read);

}  // namespace quor
