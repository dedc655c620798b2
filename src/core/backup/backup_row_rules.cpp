/*
 * Checks restored rows against the column rules and returns the first problem as text. The rules
 * are looked up once per list and then matched to each row's values by position, so set_columns
 * must come before check. Legs of transfers are counted as rows pass and judged only at the end,
 * because the two legs of a pair may lie far apart.
 */
#include "core/backup/backup_row_rules.h"

#include "core/backup/backup_messages.h"
#include "core/store/column_checks.h"

#include <algorithm>
#include <stdexcept>

namespace quor {
namespace {

// "the date, description, amount and type are missing"; one alone in its rule's own words.
std::string missing(const std::vector<const ColumnRule*>& rules) {
  if (rules.size() == 1)
    return file_refusal(*rules.front(), RuleBreak{RuleBreak::Fault::missing}, nullptr);
  std::string names;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    std::string name(rules[i]->column);
    std::replace(name.begin(), name.end(), '_', ' ');
    // Three names give commas and a final and, as in "date, amount and type"; two give only the
    // and.
    names += (i == 0 ? "" : i + 1 == rules.size() ? " and " : ", ") + name;
  }
  return "the " + names + " are missing";
}

}  // namespace

void BackupRowRules::set_columns(std::string_view table, const std::vector<std::string>& columns) {
  // The leg counts stay as they are; only restart_transfers clears them.
  rules_.clear();
  absent_.clear();
  for (const std::string& name : columns) {
    const ColumnRule* rule = find_column_rule(table, name);
    if (rule == nullptr) throw std::logic_error("no rule for " + std::string(table) + "." + name);
    rules_.push_back(rule);
  }
  for (const ColumnRule& rule : kColumnRules)
    if (rule.table == table && rule.presence == Presence::required &&
        std::find(columns.begin(), columns.end(), rule.column) == columns.end())
      absent_.push_back(&rule);
}

std::string BackupRowRules::check(std::string_view table, std::size_t row,
                                  const std::vector<SqlValue>& values) {
  // Starts with the required columns the list never names, as these are missing from every row.
  std::vector<const ColumnRule*> lacking = absent_;
  // A null is refused unless the column is optional, which is stricter than the test for unlisted
  // columns: there only a required one counts as missing.
  for (std::size_t i = 0; i < rules_.size() && i < values.size(); ++i)
    if (std::holds_alternative<std::nullptr_t>(values[i]) &&
        rules_[i]->presence != Presence::optional)
      lacking.push_back(rules_[i]);
  if (!lacking.empty()) {
    // Compares addresses, which gives the order of kColumnRules because the pointers lead into
    // that array.
    std::sort(lacking.begin(), lacking.end());  // the table's order of columns
    return backup_bad_row(table, row, missing(lacking));
  }
  for (std::size_t i = 0; i < rules_.size() && i < values.size(); ++i) {
    const ColumnRule& rule = *rules_[i];
    if (std::optional<RuleBreak> broken = value_break(rule, values[i]))
      return backup_bad_row(table, row, file_refusal(rule, *broken, values[i]));
    if (rule.kind == ValueKind::pair_key) count_leg(values[i], row);
  }
  return "";
}

// Brings texts and numbers to one form of key, so 7, 7.0 and "7" count as legs of the same pair. A
// null or an empty text leaves the key empty and belongs to no transfer.
void BackupRowRules::count_leg(const SqlValue& value, std::size_t row) {
  std::string key;
  if (const auto* text = std::get_if<std::string>(&value))
    key = *text;
  else if (const auto* number = std::get_if<std::int64_t>(&value))
    key = std::to_string(*number);
  else if (const auto* real = std::get_if<double>(&value))
    key = std::to_string(static_cast<std::int64_t>(*real));
  if (key.empty()) return;
  Pair& pair = pairs_[key];
  // The first leg fixes the row a refusal will name. The key is also listed, since an unordered
  // map couldn't tell which pair came first in the file.
  if (pair.legs++ == 0) {
    pair.first_row = row;
    pair_order_.push_back(key);
  }
}

void BackupRowRules::restart_transfers() {
  // Both are emptied together, because check_transfers looks up every listed key with at, which
  // throws for one that is not in the map.
  pairs_.clear();
  pair_order_.clear();
}

std::string BackupRowRules::check_transfers() const {
  for (const std::string& key : pair_order_) {
    const Pair& pair = pairs_.at(key);
    if (pair.legs != 2)
      return backup_bad_row("transactions", pair.first_row,
                            "the transfer has " + std::to_string(pair.legs) +
                                (pair.legs == 1 ? " leg" : " legs") + " instead of two");
  }
  return "";
}

}  // namespace quor
