#include "core/register/search_reads.h"

#include "core/database/read_parts.h"
#include "core/sqlite/query.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace quor {
namespace {

// Eight parts bring a search that reads every row of a million from a quarter of a second to
// about forty milliseconds, where the machine has the cores.
constexpr std::size_t kParts = 8;

// A text's page is looked for among this many newest rows before every row is read: ten
// milliseconds at most, and a text in one row of a hundred fills a page there.
constexpr std::int64_t kNewestRows = 10000;

const char* const kNewestFirst = " ORDER BY t.date DESC, t.id DESC";

// Part `index` of `count` of the ids the table holds, in near-equal ranges; none when empty.
std::optional<IdRange> part_of_ids(Connection& db, std::size_t index, std::size_t count) {
  std::optional<IdRange> range;
  for_each_row(db, "SELECT (SELECT min(id) FROM transactions), (SELECT max(id) FROM transactions)",
               {}, [&](const Statement& row) {
                 if (row.column_class(0) == StorageClass::null) return;
                 const auto low = static_cast<std::uint64_t>(row.column_integer(0));
                 const auto span = static_cast<std::uint64_t>(row.column_integer(1)) - low + 1;
                 const std::uint64_t size = span / count, rest = span % count;
                 const std::uint64_t first =
                     low + size * index + std::min<std::uint64_t>(index, rest);
                 const std::uint64_t length = size + (index < rest ? 1 : 0);
                 range = IdRange{static_cast<std::int64_t>(first),
                                 static_cast<std::int64_t>(first + length - 1)};
               });
  return range;
}

// fn(connection, conditions) for each part: `rows` and the search over the part's ids, through
// the index whenever the text has one. A part of an empty table is skipped.
template <class T, class Fn>
std::vector<T> in_parts(Connection& db, const Conditions& rows, const std::string& search, Fn fn) {
  return read_in_parts<T>(
      db, kParts, [&](Connection& connection, std::size_t index, std::size_t count) {
        Conditions where = rows;
        if (count == 1) {
          add_search(where, connection, search, SearchIndexUse::always);
        } else {
          const std::optional<IdRange> part = part_of_ids(connection, index, count);
          if (!part) return T{};
          add_search(where, connection, search, SearchIndexUse::always, part);
        }
        return fn(connection, where);
      });
}

struct Dated {
  std::string date;
  std::int64_t id = 0;
};

std::vector<Dated> dated_ids(Connection& db, const std::string& sql,
                             const std::vector<SqlValue>& values) {
  std::vector<Dated> out;
  for_each_row(db, sql, values, [&](const Statement& row) {
    out.push_back({row.column_text(1), row.column_integer(0)});
  });
  return out;
}

// A part's newest matches and the count and amount of all of its matches, from one read.
struct PartPage {
  std::vector<Dated> newest;
  RowSums sums;
};

PartPage part_page(Connection& db, const Conditions& where, std::int64_t wanted) {
  PartPage part;
  std::vector<SqlValue> values = where.values;
  values.push_back(wanted);
  for_each_row(db,
               "SELECT t.id, t.date, COUNT(*) OVER (), TOTAL(t.amount) OVER ()"
               " FROM transactions AS t WHERE 1" +
                   where.sql + kNewestFirst + " LIMIT ?",
               values, [&](const Statement& row) {
                 part.newest.push_back({row.column_text(1), row.column_integer(0)});
                 part.sums = {row.column_integer(2), row.column_real(3)};
               });
  return part;
}

std::vector<SqlValue> with_first(SqlValue first, std::vector<SqlValue> values) {
  values.insert(values.begin(), std::move(first));
  return values;
}

std::vector<std::int64_t> page_of(const std::vector<Dated>& rows, std::int64_t offset,
                                  std::int64_t limit) {
  std::vector<std::int64_t> ids;
  for (auto i = static_cast<std::size_t>(offset); i < rows.size() && std::ssize(ids) < limit; ++i)
    ids.push_back(rows[i].id);
  return ids;
}

RowSums part_sums(Connection& db, const Conditions& where) {
  RowSums sums;
  for_each_row(db, "SELECT COUNT(*), TOTAL(t.amount) FROM transactions AS t WHERE 1" + where.sql,
               where.values, [&](const Statement& row) {
                 sums.count = row.column_integer(0);
                 sums.amount = row.column_real(1);
               });
  return sums;
}

}  // namespace

RowSums search_sums(Connection& db, const Conditions& rows, const std::string& search) {
  RowSums total;
  for (const RowSums& part : in_parts<RowSums>(db, rows, search, part_sums)) total += part;
  return total;
}

SearchPage search_page(Connection& db, const Conditions& rows, const std::string& search,
                       std::int64_t offset, std::int64_t limit) {
  // Saturating: an offset past every row answers an empty page.
  const std::int64_t wanted =
      offset > std::numeric_limits<std::int64_t>::max() - limit ? offset : offset + limit;
  Conditions where = rows;
  const bool narrowed = add_search(where, db, search, SearchIndexUse::when_narrow);
  std::vector<SqlValue> values = where.values;
  values.push_back(wanted);
  if (narrowed)
    return {page_of(dated_ids(db,
                              "SELECT t.id, t.date FROM transactions AS t WHERE 1" + where.sql +
                                  kNewestFirst + " LIMIT ?",
                              values),
                    offset, limit),
            std::nullopt};

  // The rows from the date of the kNewestRows-th newest on are the first rows in page order:
  // their matches, when there are enough, are the page's, found walking the dates down.
  std::vector<Dated> newest = dated_ids(
      db,
      "SELECT t.id, t.date FROM transactions AS t WHERE t.date >= IFNULL((SELECT date FROM"
      " transactions ORDER BY date DESC, id DESC LIMIT 1 OFFSET ?), '')" +
          where.sql + kNewestFirst + " LIMIT ?",
      with_first(kNewestRows - 1, values));
  if (std::ssize(newest) == wanted) return {page_of(newest, offset, limit), std::nullopt};

  const auto read_part = [wanted](Connection& connection, const Conditions& part) {
    return part_page(connection, part, wanted);
  };
  std::vector<Dated> all;
  RowSums sums;
  for (PartPage& part : in_parts<PartPage>(db, rows, search, read_part)) {
    std::move(part.newest.begin(), part.newest.end(), std::back_inserter(all));
    sums += part.sums;
  }
  std::sort(all.begin(), all.end(), [](const Dated& a, const Dated& b) {
    return std::tie(b.date, b.id) < std::tie(a.date, a.id);
  });
  return {page_of(all, offset, limit), sums};
}

}  // namespace quor
