#include "core/dashboard/dashboard_rows.h"

#include "core/database/read_parts.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"

#include <iterator>

namespace quor {
namespace {

// Eight ranges of dates read side by side: the rows of a window are a few per cent of a large
// ledger, yet each costs a lookup in the table (about 50 000 at a million rows).
constexpr std::size_t kParts = 8;

// The first day of each range after the first, newest first: `count` - 1 days evenly between
// `from` and `today` (later rows go to the first range); none, for one range, when the window
// holds fewer days than ranges.
std::vector<std::string> range_starts(const std::string& from, const CivilDate& today,
                                      std::size_t count) {
  std::vector<std::string> starts;
  const std::optional<CivilDate> first = parse_civil_date(from);
  const long long days = first ? day_number(today) - day_number(*first) : 0;
  if (days < static_cast<long long>(count)) return starts;
  for (std::size_t i = 1; i < count; ++i)
    starts.push_back(format_civil_date(
        add_days(*first, static_cast<int>(days * static_cast<long long>(count - i) /
                                          static_cast<long long>(count)))));
  return starts;
}

// The rows of "SELECT ... FROM transactions WHERE ..." (`select`, which ends in its
// conditions) dated on or after `from` as text, newest first (by date, then id): ranges of
// dates that together hold every text from `from` on, read side by side in one state of the
// file, each newest first, one after another.
template <class Row>
std::vector<Row> rows_since(Connection& db, const std::string& select, const std::string& from,
                            const CivilDate& today, Row (*read)(const Statement&)) {
  std::vector<std::vector<Row>> parts = read_in_parts<std::vector<Row>>(
      db, kParts, [&](Connection& connection, std::size_t index, std::size_t count) {
        const std::vector<std::string> starts = range_starts(from, today, count);
        if (starts.empty() && index > 0) return std::vector<Row>{};
        std::string range = " AND date >= ?";
        std::vector<SqlValue> values{index < starts.size() ? starts[index] : from};
        if (index > 0 && index <= starts.size()) {
          range += " AND date < ?";
          values.push_back(starts[index - 1]);
        }
        std::vector<Row> rows;
        for_each_row(connection, select + range + " ORDER BY date DESC, id DESC", values,
                     [&](const Statement& row) { rows.push_back(read(row)); });
        return rows;
      });
  if (parts.size() == 1) return std::move(parts.front());
  std::size_t size = 0;
  for (const std::vector<Row>& part : parts) size += part.size();
  std::vector<Row> all;
  all.reserve(size);
  for (std::vector<Row>& part : parts)
    all.insert(all.end(), std::make_move_iterator(part.begin()),
               std::make_move_iterator(part.end()));
  return all;
}

SubscriptionCharge charge(const Statement& row) {
  return {row.column_integer(0), row.column_text(1), row.column_text(2),
          row.column_real(3),    "expense",          false};
}

ForecastRow forecast_row(const Statement& row) {
  return {row.column_text(0),      row.column_real(1), row.column_integer(5) != 0,
          integer_or_null(row, 2), row.column_text(3), row.column_text(4)};
}

}  // namespace

std::vector<SubscriptionCharge> list_subscription_charges(Connection& db, const std::string& from,
                                                          const CivilDate& today) {
  return rows_since(db,
                    "SELECT id, date, description, amount FROM transactions"
                    " WHERE type = 'expense' AND coalesce(transfer_pair_id, '') = ''",
                    from, today, charge);
}

std::vector<ForecastRow> list_forecast_rows(Connection& db, const std::string& from,
                                            const CivilDate& today) {
  return rows_since(db,
                    "SELECT date, amount, account_id, type, description,"
                    " coalesce(transfer_pair_id, '') <> '' FROM transactions WHERE 1",
                    from, today, forecast_row);
}

}  // namespace quor
