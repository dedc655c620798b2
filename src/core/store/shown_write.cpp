/*
 * Builds a write that checks the shown version before its work runs.
 */
#include "core/store/shown_write.h"

namespace quor {

StoreOperation shown_write(const RecordKind& kind, std::function<ShownWork(const Args&)> read) {
  // `kind` is held by reference and must outlive the operation.
  return [&kind, read = std::move(read)](const Args& args) -> StoreWork {
    return [&kind, shown = shown_arg(args), work = read(args)](Connection& db) {
      require_shown(db, kind, shown);
      return work(db, shown.id);
    };
  };
}

}  // namespace quor
