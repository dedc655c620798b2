#include "core/dashboard/dashboard_rows.h"

#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"

namespace quor {
namespace {

// `columns` of each row since `from`, the last of them whether the row is a transfer leg.
void for_each_row_since(Connection& db, const std::string& columns, const std::string& from,
                        const RowVisitor& on_row) {
  for_each_row(db,
               "SELECT " + columns +
                   ", coalesce(transfer_pair_id, '') <> '' FROM transactions WHERE date >= ?"
                   " ORDER BY date DESC, id DESC",
               {from}, on_row);
}

}  // namespace

std::vector<SubscriptionCharge> list_subscription_charges(Connection& db, const std::string& from) {
  std::vector<SubscriptionCharge> charges;
  for_each_row_since(db, "id, date, description, amount, type", from, [&](const Statement& row) {
    charges.push_back({row.column_integer(0), row.column_text(1), row.column_text(2),
                       row.column_real(3), row.column_text(4), row.column_integer(5) != 0});
  });
  return charges;
}

std::vector<ForecastRow> list_forecast_rows(Connection& db, const std::string& from) {
  std::vector<ForecastRow> rows;
  for_each_row_since(
      db, "date, amount, account_id, type, description", from, [&](const Statement& row) {
        rows.push_back({row.column_text(0), row.column_real(1), row.column_integer(5) != 0,
                        integer_or_null(row, 2), row.column_text(3), row.column_text(4)});
      });
  return rows;
}

}  // namespace quor
