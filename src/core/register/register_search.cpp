#include "core/register/register_search.h"

#include "core/sqlite/query.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <set>
#include <vector>

namespace quor {
namespace {

// Above this many candidates a common text is met soon enough in date order: at 1 000 000
// transactions reading 5 000 rows by id takes about 3 ms.
constexpr std::int64_t kNarrow = 5000;

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    const std::int32_t start = at;
    U8_FWD_1(bytes, at, length);
    out.push_back(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
  }
  return out;
}

// A piece as one quoted term: quotes inside are doubled.
std::string term(std::string_view piece) {
  std::string out = "\"";
  for (char c : piece) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::optional<std::string> search_index_query(std::string_view needle) {
  const std::vector<std::string_view> chars = characters(needle);
  if (chars.size() < 3) return std::nullopt;
  std::set<std::string> seen;
  std::string query;
  for (std::size_t i = 0; i + 3 <= chars.size(); ++i) {
    std::string piece(chars[i]);
    piece.append(chars[i + 1]).append(chars[i + 2]);
    if (!seen.insert(piece).second) continue;
    query += (query.empty() ? "" : " AND ") + term(piece);
  }
  return query;
}

bool search_is_narrow(Connection& db, const std::string& query) {
  SqlValue found = select_value(db,
                                "SELECT COUNT(*) FROM (SELECT rowid FROM transaction_search"
                                " WHERE transaction_search MATCH ? LIMIT ?)",
                                {query, kNarrow + 1});
  return std::get<std::int64_t>(found) <= kNarrow;
}

}  // namespace quor
