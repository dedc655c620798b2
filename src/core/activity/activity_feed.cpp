#include "core/activity/activity_feed.h"

#include "core/money/money_format.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/query.h"
#include "core/store/settings.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_map>

namespace quor {
namespace {

constexpr std::size_t kFeedLength = 50;

struct Candidate {
  ActivityItem item;
  std::string sort_key;
};

// What the feed needs to know while it gathers: how money is written and what cards are called.
struct FeedContext {
  std::string currency;
  std::map<std::int64_t, std::string> card_names;

  std::string money(double amount) const { return format_money(amount, currency); }
  std::string card_name(const std::optional<std::int64_t>& id) const {
    if (!id) return "Unlinked";
    auto found = card_names.find(*id);
    return found == card_names.end() ? "Unlinked" : found->second;
  }
};

// The first `count` characters of a text (a date or a timestamp).
std::string leading(std::string_view text, std::size_t count) {
  std::int32_t at = 0;
  auto length = static_cast<std::int32_t>(text.size());
  for (std::size_t n = 0; n < count && at < length; ++n)
    U8_FWD_1(reinterpret_cast<const std::uint8_t*>(text.data()), at, length);
  return std::string(text.substr(0, static_cast<std::size_t>(at)));
}

std::optional<double> stored_number(const Statement& row, int column) {
  StorageClass kind = row.column_class(column);
  if (kind != StorageClass::integer && kind != StorageClass::real) return std::nullopt;
  return row.column_real(column);
}

std::optional<std::int64_t> stored_id(const Statement& row, int column) {
  if (row.column_class(column) == StorageClass::null) return std::nullopt;
  return row.column_integer(column);
}

// Legs group by their stored pair key; a text "5" and an integer 5 are different keys.
std::string group_key(const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "t" + *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return "i" + std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&value)) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "r%.17g", *real);
    return digits;
  }
  if (const auto* blob = std::get_if<Blob>(&value))
    return "b" + std::string(blob->begin(), blob->end());
  return "n";
}

struct TransferGroup {
  SqlValue key;
  std::string date;
  std::string description;
  std::optional<double> amount;
  std::optional<std::int64_t> from;
  std::optional<std::int64_t> to;
  bool from_found = false;
  bool to_found = false;
};

void add_leg(TransferGroup& group, const Statement& row, bool first) {
  std::string date = row.column_text(0);
  std::optional<double> amount = stored_number(row, 2);
  if (first) {
    group.date = date;
    group.description = row.column_text(1);
    group.amount = amount;
  } else if (group.date.empty()) {
    group.date = date;
  }
  bool negative = amount && *amount < 0;
  if (negative && !group.from_found) {
    group.from = stored_id(row, 3);
    group.from_found = true;
  } else if (!negative && !group.to_found) {
    group.to = stored_id(row, 3);
    group.to_found = true;
  }
}

std::vector<TransferGroup> transfer_groups(Connection& connection) {
  std::vector<TransferGroup> groups;
  std::unordered_map<std::string, std::size_t> index;
  for_each_row(connection,
               "SELECT date, description, amount, account_id, transfer_pair_id FROM transactions"
               " WHERE type = 'transfer' AND transfer_pair_id IS NOT NULL ORDER BY id ASC",
               {}, [&](const Statement& row) {
                 SqlValue key = row.column_value(4);
                 auto [at, added] = index.try_emplace(group_key(key), groups.size());
                 if (added) {
                   groups.emplace_back();
                   groups.back().key = key;
                 }
                 add_leg(groups[at->second], row, added);
               });
  return groups;
}

Candidate transfer_item(const TransferGroup& group, const FeedContext& feed) {
  double amount = group.amount.value_or(0);
  ActivityItem item;
  item.id = group.key;
  item.date = leading(group.date, 10);
  if (lower_case(group.description).find("distribut") != std::string::npos) {
    item.type = ActivityType::distribution;
    bool named = lower_case(trim_blanks(group.description)).starts_with("distribut");
    item.description = named ? group.description : "Distribution: " + group.description;
    item.details = feed.money(amount) + " moved";
  } else {
    item.type = ActivityType::transfer;
    item.description =
        "Transfer: " + feed.card_name(group.from) + " \u2192 " + feed.card_name(group.to);
    item.details = "-" + feed.money(amount) + " / +" + feed.money(amount);
  }
  return {std::move(item), group.date};
}

// One table's creation items. The query gives id, name, amount, created_at and, for tables whose
// rows may lack a creation time, the date that stands in for it.
struct CreationRule {
  const char* sql;
  ActivityType type;
  std::int64_t id_offset;
  const char* description_prefix;
  const char* details_suffix;
};

const CreationRule kCreationRules[] = {
    {"SELECT id, category, monthly_limit, created_at FROM budgets ORDER BY id",
     ActivityType::budget, 100000, "Budget created: ", "/mo limit"},
    {"SELECT id, name, target_amount, created_at FROM savings_goals ORDER BY id",
     ActivityType::goal, 200000, "Goal started: ", " target"},
    {"SELECT id, name, purchase_price, created_at, purchase_date FROM assets ORDER BY id",
     ActivityType::asset, 300000, "Asset added: ", " purchase"},
    {"SELECT id, name, starting_balance, created_at FROM accounts ORDER BY id", ActivityType::card,
     400000, "Card opened: ", " starting balance"},
    {"SELECT id, name, monthly_premium, created_at, start_date FROM insurance_policies"
     " ORDER BY id",
     ActivityType::insurance, 500000, "Insurance added: ", "/mo premium"},
    {"SELECT id, name, amount, created_at FROM debit_orders ORDER BY id", ActivityType::debit_order,
     600000, "Debit order added: ", "/mo"},
};

void add_creation_items(Connection& connection, const CreationRule& rule, const FeedContext& feed,
                        std::vector<Candidate>& out) {
  for_each_row(connection, rule.sql, {}, [&](const Statement& row) {
    std::string key = row.column_text(3);
    if (key.empty() && row.column_count() > 4) key = row.column_text(4);
    ActivityItem item{.id = -(rule.id_offset + row.column_integer(0)),
                      .type = rule.type,
                      .date = leading(key, 10),
                      .description = rule.description_prefix + row.column_text(1),
                      .details = feed.money(row.column_real(2)) + rule.details_suffix};
    out.push_back({std::move(item), std::move(key)});
  });
}

std::optional<double> numeric_id(const SqlValue& id) {
  if (const auto* whole = std::get_if<std::int64_t>(&id)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&id)) return *real;
  return std::nullopt;
}

// Latest sort key first. Among equal keys, items with numeric ids go by id, highest first,
// within the places they hold; the others keep the order in which they were gathered.
void sort_latest_first(std::vector<Candidate>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Candidate& a, const Candidate& b) { return a.sort_key > b.sort_key; });
  for (auto run = items.begin(); run != items.end();) {
    auto end = std::find_if(run, items.end(),
                            [&](const Candidate& c) { return c.sort_key != run->sort_key; });
    std::vector<Candidate*> numbered;
    for (auto it = run; it != end; ++it)
      if (numeric_id(it->item.id)) numbered.push_back(&*it);
    std::vector<Candidate> ordered;
    for (Candidate* c : numbered) ordered.push_back(*c);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Candidate& a, const Candidate& b) {
      return *numeric_id(a.item.id) > *numeric_id(b.item.id);
    });
    for (std::size_t i = 0; i < numbered.size(); ++i) *numbered[i] = std::move(ordered[i]);
    run = end;
  }
}

FeedContext feed_context(Connection& connection) {
  FeedContext feed;
  feed.currency = get_setting(connection, "currency").value_or("ZAR");
  for_each_row(connection, "SELECT id, name FROM accounts", {}, [&](const Statement& row) {
    feed.card_names[row.column_integer(0)] = row.column_text(1);
  });
  return feed;
}

}  // namespace

std::string_view activity_type_name(ActivityType type) {
  switch (type) {
    case ActivityType::transfer:
      return "transfer";
    case ActivityType::distribution:
      return "distribution";
    case ActivityType::budget:
      return "budget";
    case ActivityType::goal:
      return "goal";
    case ActivityType::asset:
      return "asset";
    case ActivityType::card:
      return "card";
    case ActivityType::insurance:
      return "insurance";
    case ActivityType::debit_order:
      return "debit_order";
  }
  return "";
}

std::string_view activity_icon(ActivityType type) {
  switch (type) {
    case ActivityType::transfer:
    case ActivityType::distribution:
      return "arrows";
    case ActivityType::budget:
      return "barChart";
    case ActivityType::goal:
      return "flag";
    case ActivityType::asset:
      return "plusCircle";
    case ActivityType::card:
      return "card";
    case ActivityType::insurance:
      return "shieldCheck";
    case ActivityType::debit_order:
      return "clipboardCheck";
  }
  return "";
}

std::vector<ActivityItem> build_activity_feed(Connection& connection) {
  FeedContext feed = feed_context(connection);
  std::vector<Candidate> candidates;
  for (const TransferGroup& group : transfer_groups(connection))
    candidates.push_back(transfer_item(group, feed));
  for (const CreationRule& rule : kCreationRules)
    add_creation_items(connection, rule, feed, candidates);
  sort_latest_first(candidates);
  std::vector<ActivityItem> items;
  for (std::size_t i = 0; i < candidates.size() && i < kFeedLength; ++i)
    items.push_back(std::move(candidates[i].item));
  return items;
}

}  // namespace quor
