#pragma once

#include "core/sqlite/query.h"

namespace quor {

// The result of a write to one record by its key, which must have changed a row: a record
// deleted meanwhile (in another window, by a restore) would otherwise answer success with
// nothing done. Throws std::runtime_error with `gone`, the record's "This ... no longer
// exists.", when no row changed; inside a write the caller's transaction undoes the rest.
ExecuteResult require_changed(ExecuteResult result, const char* gone);

}  // namespace quor
