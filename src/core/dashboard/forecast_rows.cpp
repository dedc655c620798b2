/*
 * Loads transactions from a start date on into forecast rows.
 */
#include "core/dashboard/forecast_rows.h"

#include "core/sqlite/query.h"

namespace quor {

std::vector<ForecastRow> list_forecast_rows(Connection& db, const std::string& from) {
  std::vector<ForecastRow> rows;
  for_each_row(
      db,
      "SELECT date, amount, coalesce(transfer_pair_id, '') <> '' FROM transactions"
      " WHERE date >= ? ORDER BY date DESC, id DESC",
      {from}, [&](const Statement& row) {
        // Column 2 is 0 for a null and an empty transfer_pair_id alike, so neither marks a
        // transfer.
        rows.push_back({row.column_text(0), row.column_real(1), row.column_integer(2) != 0});
      });
  return rows;
}

}  // namespace quor
