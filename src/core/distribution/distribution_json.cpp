/*
 * Turns the JSON list a page sends into destination rows, stopping at the first item it can't
 * accept. An item of the wrong shape comes back from read_row as no row, which the caller turns
 * into the refusal; a bad id is refused through id_within.
 */
#include "core/distribution/distribution_json.h"

#include "core/platform/js_number.h"
#include "core/store/command_json.h"

#include <cmath>
#include <optional>

namespace quor {
namespace {

std::optional<DistributionRow> read_row(const Args& args, std::string_view key, const Json& item) {
  if (!item.is_object()) return std::nullopt;
  DistributionRow row;
  // A missing key reads as null, so both leave the row without a card.
  Json account = item.value("accountId", Json());
  if (!account.is_null()) row.account_id = id_within(args, key, account);
  Json mode = item.value("mode", Json());
  if (mode == "percent")
    row.mode = ShareMode::percent;
  else if (mode == "amount")
    row.mode = ShareMode::amount;
  else
    return std::nullopt;
  // Numbers become text here, so row_value later parses 30 and "30" the same way.
  Json value = item.value("value", Json());
  if (value.is_string())
    row.value = value.get<std::string>();
  else if (value.is_number())
    row.value = js_number_text(value.get<double>());
  else if (!value.is_null())
    return std::nullopt;
  return row;
}

}  // namespace

std::vector<DistributionRow> distribution_rows_arg(const Args& args, std::string_view key) {
  Json list = args.required<Json>(key);
  auto refuse = [&] { return args.invalid(key, "expected a list of {accountId, mode, value}"); };
  if (!list.is_array()) throw refuse();
  std::vector<DistributionRow> rows;
  for (const Json& item : list) {
    std::optional<DistributionRow> row = read_row(args, key, item);
    if (!row) throw refuse();
    rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace quor
