#include "core/store/manual_order.h"

#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

namespace quor {

void write_manual_order(Connection& connection, std::string_view update_sql,
                        const std::vector<std::int64_t>& ids) {
  with_transaction(connection, [&] {
    for (std::size_t position = 0; position < ids.size(); ++position)
      execute(connection, update_sql, {static_cast<std::int64_t>(position), ids[position]});
  });
}

}  // namespace quor
