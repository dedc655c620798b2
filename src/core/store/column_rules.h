#pragma once

// One rule for every stored column: what kind of value it holds, its bounds, the values it
// allows and the table it refers to. Every writer checks what it stores against these rules
// (column_checks.h), and a restore checks every row of a backup against the same rules before
// anything is deleted, so nothing enters through one door that the other refuses. A column the
// schema has and this table lacks fails the store's tests.

#include "core/money/money_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quor {

// Ids are whole numbers from 1 to 2^53 - 1: a larger one cannot come back through JSON, and one
// at SQLite's largest leaves the id counter with no id to give.
inline constexpr std::int64_t kLargestId = 9007199254740991;

// Stored text has a bound that fits its field, counted in characters: names, categories, types
// and other short fields hold a line, notes and descriptions a few paragraphs; a record kept as
// JSON text a few pages, a setting's value its largest list. A value of 10 MB in a card's name
// made every dashboard answer carry it.
inline constexpr std::size_t kShortTextLength = 200;
inline constexpr std::size_t kLongTextLength = 10000;
inline constexpr std::size_t kJsonTextLength = 100000;
inline constexpr std::size_t kSettingLength = 1000000;
inline constexpr std::size_t kFileNameLength = 1000;
inline constexpr std::size_t kPathLength = 4096;
inline constexpr std::size_t kAlertKeyLength = 100;

enum class ValueKind {
  key,         // the row's own id
  reference,   // the id of a row of `refers_to`
  amount,      // money: a finite number, at most kLargestAmount either way
  number,      // a finite number from `least` to `most`
  whole,       // a whole number from `least` to `most`
  flag,        // 0 or 1
  date,        // a day that exists, "YYYY-MM-DD" ("" as well when `empty_ok`)
  stamp,       // the database's UTC time, "YYYY-MM-DD HH:MM:SS"
  local_time,  // a local date and time, "YYYY-MM-DDTHH:MM:SS"
  text,        // at most `longest` characters, without NUL
  choice,      // one of `allowed`
  tax_year,    // "YYYY/YYYY" of two years in a row
  json,        // JSON text of at most `longest` characters
  pair_key,    // a transfer's pair key: text of a line, or a whole number from older versions
  color,       // "#" and six hexadecimal digits
  alert_key,   // lower-case letters, digits and hyphens, at most `longest` characters
};

enum class Presence {
  required,   // NOT NULL without a default: every row must carry a value
  defaulted,  // NOT NULL with a default: a row may leave it out, never hold NULL
  optional,   // NULL allowed
};

struct ColumnRule {
  std::string_view table;
  std::string_view column;
  ValueKind kind = ValueKind::text;
  Presence presence = Presence::optional;
  std::string_view label;  // how the forms name it: "Amount"
  std::size_t longest = 0;
  double least = 0;
  double most = 0;
  std::span<const std::string_view> allowed = {};
  std::string_view refers_to = {};
  bool empty_ok = false;
};

namespace column_rules {

using P = Presence;
using K = ValueKind;

inline constexpr std::array<std::string_view, 3> kTransactionTypes = {"income", "expense",
                                                                      "transfer"};
inline constexpr std::array<std::string_view, 2> kRecurringTypes = {"income", "expense"};
inline constexpr std::array<std::string_view, 3> kFrequencies = {"weekly", "monthly", "yearly"};
inline constexpr std::array<std::string_view, 2> kInterestTypes = {"compound", "simple"};
inline constexpr std::array<std::string_view, 3> kCompoundFrequencies = {"daily", "monthly",
                                                                         "annually"};
inline constexpr std::array<std::string_view, 2> kSegments = {"personal", "business"};
inline constexpr std::array<std::string_view, 2> kAssetCategories = {"appreciating",
                                                                     "depreciating"};
inline constexpr std::array<std::string_view, 5> kPolicyTypes = {"health", "life", "home",
                                                                 "vehicle", "other"};

constexpr ColumnRule key(std::string_view table) {
  return {.table = table,
          .column = "id",
          .kind = K::key,
          .presence = P::optional,
          .label = "Id",
          .least = 1,
          .most = static_cast<double>(kLargestId)};
}
constexpr ColumnRule reference(std::string_view table, std::string_view column, P presence,
                               std::string_view label, std::string_view refers_to) {
  return {.table = table,
          .column = column,
          .kind = K::reference,
          .presence = presence,
          .label = label,
          .least = 1,
          .most = static_cast<double>(kLargestId),
          .refers_to = refers_to};
}
constexpr ColumnRule text(std::string_view table, std::string_view column, P presence,
                          std::string_view label, std::size_t longest) {
  return {.table = table,
          .column = column,
          .kind = K::text,
          .presence = presence,
          .label = label,
          .longest = longest};
}
constexpr ColumnRule amount(std::string_view table, std::string_view column, P presence,
                            std::string_view label) {
  return {.table = table,
          .column = column,
          .kind = K::amount,
          .presence = presence,
          .label = label,
          .least = -kLargestAmount,
          .most = kLargestAmount};
}
constexpr ColumnRule number(std::string_view table, std::string_view column, P presence,
                            std::string_view label, double least = -kLargestAmount,
                            double most = kLargestAmount) {
  return {.table = table,
          .column = column,
          .kind = K::number,
          .presence = presence,
          .label = label,
          .least = least,
          .most = most};
}
constexpr ColumnRule whole(std::string_view table, std::string_view column, P presence,
                           std::string_view label, double least, double most) {
  return {.table = table,
          .column = column,
          .kind = K::whole,
          .presence = presence,
          .label = label,
          .least = least,
          .most = most};
}
constexpr ColumnRule sort_order(std::string_view table) {
  return whole(table, "sort_order", P::defaulted, "Order", 0, static_cast<double>(kLargestId));
}
// What a record's version counts: the changes made to it since it was written, so that a write
// from what a page showed can tell whether the record is still that (record_versions.h).
constexpr ColumnRule version(std::string_view table) {
  return whole(table, "version", P::defaulted, "Version", 1, static_cast<double>(kLargestId));
}
constexpr ColumnRule flag(std::string_view table, std::string_view column, std::string_view label,
                          P presence = P::defaulted) {
  return {.table = table, .column = column, .kind = K::flag, .presence = presence, .label = label};
}
constexpr ColumnRule date(std::string_view table, std::string_view column, P presence,
                          std::string_view label) {
  return {.table = table,
          .column = column,
          .kind = K::date,
          .presence = presence,
          .label = label,
          .empty_ok = presence == P::optional};
}
constexpr ColumnRule stamp(std::string_view table, std::string_view column = "created_at") {
  return {.table = table,
          .column = column,
          .kind = K::stamp,
          .presence = P::optional,
          .label = column == "created_at" ? "Created" : "Updated"};
}
constexpr ColumnRule choice(std::string_view table, std::string_view column, P presence,
                            std::string_view label, std::span<const std::string_view> allowed) {
  return {.table = table,
          .column = column,
          .kind = K::choice,
          .presence = presence,
          .label = label,
          .allowed = allowed};
}
constexpr ColumnRule json(std::string_view table, std::string_view column, std::string_view label) {
  return {.table = table,
          .column = column,
          .kind = K::json,
          .presence = P::required,
          .label = label,
          .longest = kJsonTextLength};
}
constexpr ColumnRule with_empty(ColumnRule rule) {
  rule.empty_ok = true;
  return rule;
}

// In the schema's order of tables and columns.
inline constexpr std::array kColumnRules = {
    // accounts (cards)
    key("accounts"),
    text("accounts", "name", P::required, "Name", kShortTextLength),
    // A custom type is stored as its own name, and stays on its cards when the user removes it
    // from the list, so any name of a line is a type.
    text("accounts", "type", P::defaulted, "Type", kShortTextLength),
    ColumnRule{.table = "accounts",
               .column = "color",
               .kind = K::color,
               .presence = P::defaulted,
               .label = "Color"},
    amount("accounts", "starting_balance", P::defaulted, "Starting balance"),
    number("accounts", "interest_rate", P::optional, "Interest rate"),
    choice("accounts", "interest_type", P::defaulted, "Interest type", kInterestTypes),
    choice("accounts", "compound_frequency", P::defaulted, "Compound frequency",
           kCompoundFrequencies),
    amount("accounts", "credit_monthly_payment", P::optional, "Monthly payment"),
    text("accounts", "purpose", P::optional, "Purpose", kShortTextLength),
    amount("accounts", "overdraft_limit", P::optional, "Overdraft limit"),
    amount("accounts", "credit_limit", P::optional, "Credit limit"),
    amount("accounts", "min_payment_amount", P::optional, "Minimum payment"),
    date("accounts", "min_payment_due_date", P::optional, "Payment due date"),
    amount("accounts", "spending_limit", P::optional, "Spending limit"),
    stamp("accounts"),
    date("accounts", "card_expiry_date", P::optional, "Card expiry"),
    flag("accounts", "hidden", "Hidden"),
    text("accounts", "loyalty_program", P::optional, "Loyalty program", kShortTextLength),
    number("accounts", "loyalty_points", P::defaulted, "Loyalty points"),
    date("accounts", "points_expiry", P::optional, "Points expiry"),
    number("accounts", "points_conversion_rate", P::defaulted, "Points conversion rate"),
    choice("accounts", "segment", P::defaulted, "Segment", kSegments),
    version("accounts"),

    // transactions
    key("transactions"),
    date("transactions", "date", P::required, "Date"),
    text("transactions", "description", P::required, "Description", kLongTextLength),
    amount("transactions", "amount", P::required, "Amount"),
    choice("transactions", "type", P::required, "Type", kTransactionTypes),
    text("transactions", "category", P::optional, "Category", kShortTextLength),
    reference("transactions", "account_id", P::optional, "Card", "accounts"),
    ColumnRule{.table = "transactions",
               .column = "transfer_pair_id",
               .kind = K::pair_key,
               .presence = P::optional,
               .label = "Transfer pair",
               .longest = kShortTextLength},
    amount("transactions", "tax_amount", P::defaulted, "Tax amount"),
    amount("transactions", "shipping_amount", P::defaulted, "Shipping amount"),
    text("transactions", "original_currency", P::optional, "Currency", kShortTextLength),
    amount("transactions", "original_amount", P::optional, "Original amount"),
    number("transactions", "exchange_rate", P::optional, "Exchange rate"),
    text("transactions", "store", P::optional, "Store", kShortTextLength),
    flag("transactions", "is_atm", "Cash withdrawal"),
    flag("transactions", "is_fee", "Bank fee"),
    number("transactions", "quantity", P::optional, "Quantity"),
    text("transactions", "line_note", P::optional, "Note", kLongTextLength),
    text("transactions", "payment_method", P::optional, "Payment method", kShortTextLength),
    number("transactions", "points_used", P::defaulted, "Points used"),
    number("transactions", "points_earned", P::defaulted, "Points earned"),
    stamp("transactions"),
    version("transactions"),

    // budgets
    key("budgets"),
    text("budgets", "category", P::required, "Category", kShortTextLength),
    amount("budgets", "monthly_limit", P::required, "Monthly limit"),
    reference("budgets", "account_id", P::optional, "Card", "accounts"),
    sort_order("budgets"),
    flag("budgets", "pinned", "Pinned"),
    stamp("budgets"),
    version("budgets"),

    // recurring_transactions
    key("recurring_transactions"),
    text("recurring_transactions", "description", P::required, "Description", kLongTextLength),
    amount("recurring_transactions", "amount", P::required, "Amount"),
    choice("recurring_transactions", "type", P::required, "Type", kRecurringTypes),
    text("recurring_transactions", "category", P::optional, "Category", kShortTextLength),
    reference("recurring_transactions", "account_id", P::optional, "Card", "accounts"),
    choice("recurring_transactions", "frequency", P::defaulted, "Frequency", kFrequencies),
    date("recurring_transactions", "next_due_date", P::required, "Next due date"),
    date("recurring_transactions", "end_date", P::optional, "End date"),
    flag("recurring_transactions", "auto_confirm", "Auto-log"),
    flag("recurring_transactions", "active", "Active"),
    flag("recurring_transactions", "is_bill", "Bill"),
    text("recurring_transactions", "provider", P::optional, "Provider", kShortTextLength),
    stamp("recurring_transactions"),
    version("recurring_transactions"),

    // tax_simulations
    key("tax_simulations"),
    text("tax_simulations", "label", P::required, "Label", kShortTextLength),
    ColumnRule{.table = "tax_simulations",
               .column = "tax_year",
               .kind = K::tax_year,
               .presence = P::required,
               .label = "Tax year"},
    json("tax_simulations", "input_json", "Input"),
    json("tax_simulations", "result_json", "Result"),
    stamp("tax_simulations"),
    version("tax_simulations"),

    // medical_aid_config
    key("medical_aid_config"),
    ColumnRule{.table = "medical_aid_config",
               .column = "tax_year",
               .kind = K::tax_year,
               .presence = P::required,
               .label = "Tax year"},
    whole("medical_aid_config", "member_count", P::defaulted, "Members on the medical aid", 1, 10),
    amount("medical_aid_config", "monthly_contribution", P::defaulted, "Monthly contribution"),
    text("medical_aid_config", "notes", P::optional, "Notes", kLongTextLength),
    stamp("medical_aid_config"),
    stamp("medical_aid_config", "updated_at"),
    version("medical_aid_config"),

    // dismissed_alerts: a key the notifications build, "budget-over-4-2026-05"
    ColumnRule{.table = "dismissed_alerts",
               .column = "alert_key",
               .kind = K::alert_key,
               .presence = P::required,
               .label = "Notification key",
               .longest = kAlertKeyLength},
    stamp("dismissed_alerts", "dismissed_at"),

    // savings_goals
    key("savings_goals"),
    text("savings_goals", "name", P::required, "Name", kShortTextLength),
    amount("savings_goals", "target_amount", P::required, "Target amount"),
    date("savings_goals", "target_date", P::optional, "Target date"),
    reference("savings_goals", "account_id", P::optional, "Card", "accounts"),
    amount("savings_goals", "manual_amount", P::defaulted, "Manual amount"),
    flag("savings_goals", "pinned", "Pinned"),
    sort_order("savings_goals"),
    stamp("savings_goals"),
    text("savings_goals", "goal_type", P::optional, "Goal type", kShortTextLength),
    whole("savings_goals", "priority", P::optional, "Priority", 1, 3),
    version("savings_goals"),

    // journal_entries
    key("journal_entries"),
    date("journal_entries", "date", P::required, "Date"),
    text("journal_entries", "title", P::required, "Title", kShortTextLength),
    text("journal_entries", "content", P::required, "Content", kLongTextLength),
    text("journal_entries", "mood", P::optional, "Mood", kShortTextLength),
    stamp("journal_entries"),
    ColumnRule{.table = "journal_entries",
               .column = "reminder_at",
               .kind = K::local_time,
               .presence = P::optional,
               .label = "Reminder"},
    flag("journal_entries", "reminder_enabled", "Reminder"),
    version("journal_entries"),

    // assets
    key("assets"),
    text("assets", "name", P::required, "Name", kShortTextLength),
    choice("assets", "category", P::defaulted, "Category", kAssetCategories),
    text("assets", "asset_type", P::defaulted, "Asset type", kShortTextLength),
    amount("assets", "purchase_price", P::defaulted, "Purchase price"),
    // The forms leave the purchase date empty when the user does not know it.
    with_empty(date("assets", "purchase_date", P::required, "Purchase date")),
    amount("assets", "current_value", P::defaulted, "Current value"),
    reference("assets", "account_id", P::optional, "Card", "accounts"),
    text("assets", "notes", P::optional, "Notes", kLongTextLength),
    whole("assets", "year", P::optional, "Year", 0, 9999),
    text("assets", "model", P::optional, "Model", kShortTextLength),
    number("assets", "mileage", P::optional, "Mileage"),
    number("assets", "area_sqm", P::optional, "Area"),
    flag("assets", "value_known", "Value known"),
    amount("assets", "remaining_balance", P::optional, "Remaining balance"),
    amount("assets", "monthly_payment", P::optional, "Monthly payment"),
    reference("assets", "recurring_id", P::optional, "Recurring payment", "recurring_transactions"),
    text("assets", "insurance_provider", P::optional, "Insurance provider", kShortTextLength),
    text("assets", "insurance_policy", P::optional, "Insurance policy", kShortTextLength),
    amount("assets", "insurance_premium", P::optional, "Insurance premium"),
    date("assets", "insurance_expiry", P::optional, "Insurance expiry"),
    date("assets", "next_maintenance", P::optional, "Next service date"),
    text("assets", "maintenance_note", P::optional, "Maintenance note", kLongTextLength),
    stamp("assets"),
    stamp("assets", "updated_at"),
    version("assets"),

    // asset_value_history
    key("asset_value_history"),
    reference("asset_value_history", "asset_id", P::required, "Asset", "assets"),
    amount("asset_value_history", "value", P::required, "Value"),
    date("asset_value_history", "recorded_date", P::required, "Date"),
    stamp("asset_value_history"),
    version("asset_value_history"),

    // asset_repairs
    key("asset_repairs"),
    reference("asset_repairs", "asset_id", P::required, "Asset", "assets"),
    date("asset_repairs", "date", P::required, "Date"),
    text("asset_repairs", "description", P::required, "Description", kLongTextLength),
    amount("asset_repairs", "cost", P::defaulted, "Cost"),
    text("asset_repairs", "shop", P::optional, "Shop", kShortTextLength),
    stamp("asset_repairs"),
    version("asset_repairs"),

    // insurance_policies
    key("insurance_policies"),
    text("insurance_policies", "name", P::required, "Name", kShortTextLength),
    text("insurance_policies", "provider", P::required, "Provider", kShortTextLength),
    text("insurance_policies", "policy_number", P::optional, "Policy number", kShortTextLength),
    choice("insurance_policies", "policy_type", P::defaulted, "Policy type", kPolicyTypes),
    amount("insurance_policies", "monthly_premium", P::defaulted, "Monthly premium"),
    amount("insurance_policies", "annual_premium", P::optional, "Annual premium"),
    amount("insurance_policies", "coverage_amount", P::optional, "Coverage amount"),
    date("insurance_policies", "start_date", P::optional, "Start date"),
    date("insurance_policies", "expiry_date", P::optional, "Expiry date"),
    text("insurance_policies", "beneficiary", P::optional, "Beneficiary", kShortTextLength),
    text("insurance_policies", "notes", P::optional, "Notes", kLongTextLength),
    reference("insurance_policies", "asset_id", P::optional, "Asset", "assets"),
    stamp("insurance_policies"),
    stamp("insurance_policies", "updated_at"),
    version("insurance_policies"),

    // debit_orders
    key("debit_orders"),
    text("debit_orders", "name", P::required, "Name", kShortTextLength),
    reference("debit_orders", "account_id", P::required, "Card", "accounts"),
    amount("debit_orders", "amount", P::required, "Amount"),
    text("debit_orders", "payee", P::optional, "Payee", kShortTextLength),
    whole("debit_orders", "day_of_month", P::defaulted, "Day of month", 1, 31),
    text("debit_orders", "category", P::optional, "Category", kShortTextLength),
    text("debit_orders", "notes", P::optional, "Notes", kLongTextLength),
    flag("debit_orders", "is_active", "Active"),
    date("debit_orders", "last_debited", P::optional, "Last debited"),
    date("debit_orders", "next_debit", P::optional, "Next debit"),
    stamp("debit_orders"),
    version("debit_orders"),

    // windfall_presets: a JSON list of {accountId, percent}
    key("windfall_presets"),
    text("windfall_presets", "name", P::required, "Name", kShortTextLength),
    json("windfall_presets", "allocations", "Allocations"),
    stamp("windfall_presets"),
    version("windfall_presets"),

    // tfsa_contributions
    key("tfsa_contributions"),
    date("tfsa_contributions", "date", P::required, "Date"),
    amount("tfsa_contributions", "amount", P::required, "Amount"),
    text("tfsa_contributions", "description", P::optional, "Description", kLongTextLength),
    reference("tfsa_contributions", "account_id", P::optional, "Card", "accounts"),
    stamp("tfsa_contributions"),
    version("tfsa_contributions"),

    // settings: text keys, text values (JSON for lists and records)
    text("settings", "key", P::required, "Setting", kShortTextLength),
    text("settings", "value", P::required, "Setting", kSettingLength),

    // app_meta: the store's own markers, never in a backup
    text("app_meta", "key", P::required, "Marker", kShortTextLength),
    text("app_meta", "value", P::required, "Marker", kShortTextLength),

    // allocation_presets: a JSON list of {accountId, percent?, amount?}
    key("allocation_presets"),
    text("allocation_presets", "name", P::required, "Name", kShortTextLength),
    json("allocation_presets", "splits", "Splits"),
    stamp("allocation_presets"),
    version("allocation_presets"),

    // documents: attachment rows, never in a backup
    key("documents"),
    reference("documents", "transaction_id", P::required, "Transaction", "transactions"),
    text("documents", "filename", P::required, "File name", kFileNameLength),
    text("documents", "original_name", P::required, "File name", kFileNameLength),
    text("documents", "mime_type", P::required, "File type", kShortTextLength),
    whole("documents", "file_size", P::defaulted, "File size", 0, static_cast<double>(kLargestId)),
    text("documents", "file_path", P::required, "File path", kPathLength),
    stamp("documents"),
    version("documents"),
};

}  // namespace column_rules

using column_rules::kColumnRules;

// The rule of a column, found while compiling: a writer that names a column the table lacks
// does not build.
consteval const ColumnRule& rule_of(std::string_view table, std::string_view column) {
  for (const ColumnRule& rule : kColumnRules)
    if (rule.table == table && rule.column == column) return rule;
  throw "no rule for this column";
}

// The rule of a column, or nullptr when the table has none.
const ColumnRule* find_column_rule(std::string_view table, std::string_view column);

}  // namespace quor
