/*
 * Passes a write's result through unless its row count is zero, then throws.
 */
#include "core/store/changed_rows.h"

#include <stdexcept>

namespace quor {

ExecuteResult require_changed(ExecuteResult result, const char* gone) {
  if (result.rows_affected == 0) throw std::runtime_error(gone);
  return result;
}

}  // namespace quor
