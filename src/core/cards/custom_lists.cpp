/*
 * Keeps the user's types, purposes and colours as JSON lists in settings. A change reads the whole
 * list, edits it in memory and writes it back only if something changed, then returns it. Names
 * are compared without case when added but exactly when removed.
 */
#include "core/cards/custom_lists.h"

#include "core/cards/card_types.h"
#include "core/ledger/card_colors.h"
#include "core/ledger/ledger_accounts.h"
#include "core/platform/unicode_text.h"
#include "core/reference/reference_lists.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/store/settings.h"
#include "core/store/value_checks.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quor {
namespace {

using Names = std::vector<std::string>;

Names read_list(Connection& db, std::string_view key) {
  return parse_string_list(get_setting(db, key));
}

void store_list(Connection& db, std::string_view key, const Names& list) {
  set_setting(db, key, nlohmann::json(list).dump());
}

// True when a select built from `list` already offers a label equal to `name` but for case.
template <class Merge>
bool offered(const Names& list, const std::string& name, Merge merge) {
  // Compares with the merged options and not just `list`, so built-in labels count as taken.
  const std::string lowered = lower_case(name);
  for (const auto& option : merge(list))
    if (lower_case(option.label) == lowered) return true;
  return false;
}

template <class Merge>
Names add_name(Connection& db, std::string_view key, std::string_view raw, Merge merge) {
  Names list = read_list(db, key);
  const std::string name = trim_blanks(raw);
  // Checked after trimming, so blanks around a name do not count towards its length. A text that
  // fails throws, whereas a blank or already offered name just returns the list as it was.
  require_text(name, "Name", kShortTextLength);
  if (name.empty() || offered(list, name, merge)) return list;
  list.push_back(name);
  store_list(db, key, list);
  return list;
}

Names remove_entry(Connection& db, std::string_view key, Names list, std::string_view entry) {
  // The match is exact: "cheque" leaves "Cheque" in place. Without a match the setting is not
  // written, so an unset one stays unset.
  if (std::erase(list, entry) > 0) store_list(db, key, list);
  return list;
}

}  // namespace

CardLists read_card_lists(Connection& db) {
  return {read_list(db, CUSTOM_ACCOUNT_TYPES_KEY), read_list(db, CUSTOM_PURPOSES_KEY),
          parse_color_list(get_setting(db, CUSTOM_ACCOUNT_COLORS_KEY))};
}

Names add_custom_account_type(Connection& db, std::string_view name) {
  return add_name(db, CUSTOM_ACCOUNT_TYPES_KEY, name, merge_account_types);
}

Names remove_custom_account_type(Connection& db, std::string_view name) {
  return remove_entry(db, CUSTOM_ACCOUNT_TYPES_KEY, read_list(db, CUSTOM_ACCOUNT_TYPES_KEY), name);
}

Names add_custom_account_purpose(Connection& db, std::string_view name) {
  return add_name(db, CUSTOM_PURPOSES_KEY, name, merge_purposes);
}

PurposeRemoval remove_custom_account_purpose(Connection& db, std::string_view name) {
  // The list and the cards change together or not at all, as a throw inside leaves the transaction
  // without a commit.
  return with_transaction(db, [&] {
    PurposeRemoval removal;
    removal.purposes =
        remove_entry(db, CUSTOM_PURPOSES_KEY, read_list(db, CUSTOM_PURPOSES_KEY), name);
    // The ids are collected before the purposes are cleared, since afterwards this query would
    // find none of them. It also keeps the updates out of a running read of the same table.
    for_each_row(db, "SELECT id FROM accounts WHERE purpose = ? ORDER BY created_at ASC, id ASC",
                 {std::string(name)}, [&](const Statement& row) {
                   removal.cleared_card_ids.push_back(row.column_integer(0));
                 });
    for (std::int64_t id : removal.cleared_card_ids) set_account_purpose(db, id, std::nullopt);
    return removal;
  });
}

Names save_custom_account_color(Connection& db, std::string_view color) {
  require_card_color(color);
  Names list = parse_color_list(get_setting(db, CUSTOM_ACCOUNT_COLORS_KEY));
  // The comparison minds case, so "#ffaa00" and "#FFAA00" are kept as two colours.
  if (std::find(list.begin(), list.end(), color) != list.end()) return list;
  list.emplace_back(color);
  store_list(db, CUSTOM_ACCOUNT_COLORS_KEY, list);
  return list;
}

Names remove_custom_account_color(Connection& db, std::string_view color) {
  return remove_entry(db, CUSTOM_ACCOUNT_COLORS_KEY,
                      parse_color_list(get_setting(db, CUSTOM_ACCOUNT_COLORS_KEY)), color);
}

}  // namespace quor
