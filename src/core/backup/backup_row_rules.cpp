#include "core/backup/backup_row_rules.h"

#include "core/backup/backup_messages.h"
#include "core/money/money_text.h"
#include "core/platform/civil_date.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quor {
namespace {

struct NamedRule {
  std::string_view table;  // "" for every table
  std::string_view column;
  ColumnRule rule;
};

// A date rule stands only where every writer of the column refuses anything but a real day; the
// cards page, for one, stores a due date or a points expiry as typed.
constexpr std::array kRules = {
    NamedRule{"", "id", ColumnRule::id},
    NamedRule{"", "account_id", ColumnRule::id},
    NamedRule{"", "asset_id", ColumnRule::id},
    NamedRule{"", "recurring_id", ColumnRule::id},
    NamedRule{"accounts", "starting_balance", ColumnRule::amount},
    NamedRule{"accounts", "credit_monthly_payment", ColumnRule::amount},
    NamedRule{"accounts", "overdraft_limit", ColumnRule::amount},
    NamedRule{"accounts", "credit_limit", ColumnRule::amount},
    NamedRule{"accounts", "min_payment_amount", ColumnRule::amount},
    NamedRule{"accounts", "spending_limit", ColumnRule::amount},
    NamedRule{"accounts", "hidden", ColumnRule::flag},
    NamedRule{"transactions", "date", ColumnRule::date},
    NamedRule{"transactions", "amount", ColumnRule::amount},
    NamedRule{"transactions", "tax_amount", ColumnRule::amount},
    NamedRule{"transactions", "shipping_amount", ColumnRule::amount},
    NamedRule{"transactions", "original_amount", ColumnRule::amount},
    NamedRule{"transactions", "type", ColumnRule::transaction_type},
    NamedRule{"transactions", "is_atm", ColumnRule::flag},
    NamedRule{"transactions", "is_fee", ColumnRule::flag},
    NamedRule{"transactions", "transfer_pair_id", ColumnRule::pair},
    NamedRule{"budgets", "monthly_limit", ColumnRule::amount},
    NamedRule{"budgets", "pinned", ColumnRule::flag},
    NamedRule{"recurring_transactions", "amount", ColumnRule::amount},
    NamedRule{"recurring_transactions", "type", ColumnRule::recurring_type},
    NamedRule{"recurring_transactions", "next_due_date", ColumnRule::date},
    NamedRule{"recurring_transactions", "end_date", ColumnRule::date},
    NamedRule{"recurring_transactions", "auto_confirm", ColumnRule::flag},
    NamedRule{"recurring_transactions", "active", ColumnRule::flag},
    NamedRule{"recurring_transactions", "is_bill", ColumnRule::flag},
    NamedRule{"medical_aid_config", "monthly_contribution", ColumnRule::amount},
    NamedRule{"savings_goals", "target_amount", ColumnRule::amount},
    NamedRule{"savings_goals", "manual_amount", ColumnRule::amount},
    NamedRule{"savings_goals", "pinned", ColumnRule::flag},
    NamedRule{"journal_entries", "reminder_enabled", ColumnRule::flag},
    NamedRule{"assets", "purchase_price", ColumnRule::amount},
    NamedRule{"assets", "current_value", ColumnRule::amount},
    NamedRule{"assets", "remaining_balance", ColumnRule::amount},
    NamedRule{"assets", "monthly_payment", ColumnRule::amount},
    NamedRule{"assets", "insurance_premium", ColumnRule::amount},
    NamedRule{"assets", "value_known", ColumnRule::flag},
    NamedRule{"asset_value_history", "value", ColumnRule::amount},
    NamedRule{"asset_repairs", "cost", ColumnRule::amount},
    NamedRule{"insurance_policies", "monthly_premium", ColumnRule::amount},
    NamedRule{"insurance_policies", "annual_premium", ColumnRule::amount},
    NamedRule{"insurance_policies", "coverage_amount", ColumnRule::amount},
    NamedRule{"debit_orders", "amount", ColumnRule::amount},
    NamedRule{"debit_orders", "is_active", ColumnRule::flag},
    NamedRule{"tfsa_contributions", "amount", ColumnRule::amount},
};

// "account_id" as the user reads it: "account id".
std::string spoken(std::string_view column) {
  std::string text(column);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// A value quoted for the message when it is text, else nothing.
std::string shown(const SqlValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? " (\"" + *text + "\")" : "";
}

std::optional<std::int64_t> whole_number(const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (const auto* real = std::get_if<double>(&value))
    if (std::isfinite(*real) && std::trunc(*real) == *real && std::fabs(*real) < 1e18)
      return static_cast<std::int64_t>(*real);
  return std::nullopt;
}

bool is_text_in(const SqlValue& value, std::initializer_list<std::string_view> allowed) {
  const auto* text = std::get_if<std::string>(&value);
  return text && std::find(allowed.begin(), allowed.end(), *text) != allowed.end();
}

}  // namespace

void BackupRowRules::set_columns(std::string_view table, const std::vector<std::string>& columns) {
  columns_.clear();
  for (const std::string& name : columns) {
    ColumnRule rule = ColumnRule::none;
    for (const NamedRule& named : kRules)
      if ((named.table.empty() || named.table == table) && named.column == name) rule = named.rule;
    columns_.push_back({name, rule});
  }
}

std::string BackupRowRules::check(std::string_view table, std::size_t row,
                                  const std::vector<SqlValue>& values) {
  for (std::size_t i = 0; i < columns_.size() && i < values.size(); ++i) {
    const SqlValue& value = values[i];
    if (std::holds_alternative<std::nullptr_t>(value)) continue;
    const std::string& column = columns_[i].name;
    std::string what;
    switch (columns_[i].rule) {
      case ColumnRule::none:
        break;
      case ColumnRule::id: {
        const std::optional<std::int64_t> id = whole_number(value);
        if (!id || *id < 1 || *id > kLargestBackupId)
          what = "the " + spoken(column) + " is not a whole number from 1 to " +
                 std::to_string(kLargestBackupId) + shown(value);
        break;
      }
      case ColumnRule::amount: {
        double amount = 0;
        if (const auto* real = std::get_if<double>(&value))
          amount = *real;
        else if (const auto* integer = std::get_if<std::int64_t>(&value))
          amount = static_cast<double>(*integer);
        else {
          what = "the " + spoken(column) + " is not a number";
          break;
        }
        if (!std::isfinite(amount) || std::fabs(amount) > kLargestAmount)
          what = "the " + spoken(column) + " is beyond the largest amount, 1 000 000 000 000";
        break;
      }
      case ColumnRule::date: {
        const auto* text = std::get_if<std::string>(&value);
        if (!text || !parse_civil_date(*text))
          what = "the " + spoken(column) + " is not a day written YYYY-MM-DD" + shown(value);
        break;
      }
      case ColumnRule::transaction_type:
        if (!is_text_in(value, {"income", "expense", "transfer"}))
          what = "the type is not income, expense or transfer" + shown(value);
        break;
      case ColumnRule::recurring_type:
        if (!is_text_in(value, {"income", "expense"}))
          what = "the type is not income or expense" + shown(value);
        break;
      case ColumnRule::flag: {
        const std::optional<std::int64_t> flag = whole_number(value);
        if (!flag || (*flag != 0 && *flag != 1))
          what = spoken(column) + " is not true or false" + shown(value);
        break;
      }
      case ColumnRule::pair: {
        std::string key;
        if (const auto* text = std::get_if<std::string>(&value))
          key = *text;
        else if (const std::optional<std::int64_t> number = whole_number(value))
          key = std::to_string(*number);
        else
          what = "the transfer pair id is not a text" + shown(value);
        if (key.empty()) break;
        Pair& pair = pairs_[key];
        if (pair.legs++ == 0) {
          pair.first_row = row;
          pair_order_.push_back(key);
        }
        break;
      }
    }
    if (!what.empty()) return backup_bad_row(table, row, what);
  }
  return "";
}

void BackupRowRules::restart_transfers() {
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
