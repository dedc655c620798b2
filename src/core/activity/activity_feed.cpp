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
#include <set>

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
  // A figure that may be below 0 (a card opened in debt) keeps its minus.
  std::string signed_money(double amount) const { return format_signed_money(amount, currency); }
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

// A group with its legs, read by its key in id order: its first leg is the lowest id.
TransferGroup read_group(Connection& connection, const SqlValue& key, std::int64_t& first_id) {
  TransferGroup group;
  group.key = key;
  bool first = true;
  for_each_row(connection,
               "SELECT date, description, amount, account_id, id FROM transactions"
               " WHERE type = 'transfer' AND transfer_pair_id = ? ORDER BY id",
               {key}, [&](const Statement& row) {
                 if (first) first_id = row.column_integer(4);
                 add_leg(group, row, first);
                 first = false;
               });
  return group;
}

std::vector<std::pair<std::string, SqlValue>> legs_newest_first(Connection& connection,
                                                                std::int64_t offset,
                                                                std::int64_t count) {
  std::vector<std::pair<std::string, SqlValue>> legs;
  for_each_row(connection,
               "SELECT date, transfer_pair_id FROM transactions WHERE transfer_pair_id IS NOT NULL"
               " AND type = 'transfer' ORDER BY date DESC, id DESC LIMIT ? OFFSET ?",
               {count, offset}, [&](const Statement& row) {
                 legs.emplace_back(row.column_text(0), row.column_value(1));
               });
  return legs;
}

// The groups that can be among the `wanted` latest, in the order they were first met (by their
// first leg's id), without reading every leg. A group sorts by the date of its first leg, which
// is one of its legs' dates (or empty), so while legs are read newest date first, every group
// not met yet sorts at or below the date reached: once `wanted` groups sort strictly above it,
// the rest can neither enter the feed nor tie with what is in it.
std::vector<TransferGroup> latest_transfer_groups(Connection& connection, std::size_t wanted) {
  constexpr std::int64_t kChunk = 256;
  std::map<std::int64_t, TransferGroup> by_first_id;
  std::set<std::string> met;
  auto enough_above = [&](const std::string& date) {
    std::size_t above = 0;
    for (const auto& entry : by_first_id) above += entry.second.date > date ? 1 : 0;
    return above >= wanted;
  };
  bool more = true;
  for (std::int64_t offset = 0; more; offset += kChunk) {
    const auto legs = legs_newest_first(connection, offset, kChunk);
    more = legs.size() == static_cast<std::size_t>(kChunk);
    for (const auto& [date, key] : legs) {
      if (enough_above(date)) {
        more = false;
        break;
      }
      if (!met.insert(group_key(key)).second) continue;
      std::int64_t first_id = 0;
      TransferGroup group = read_group(connection, key, first_id);
      by_first_id.emplace(first_id, std::move(group));
    }
  }
  std::vector<TransferGroup> groups;
  for (auto& entry : by_first_id) groups.push_back(std::move(entry.second));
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

// One table's creation items: the row's name and amount, and its sort key, its creation time
// or, for tables whose rows may lack one, the date that stands in for it.
struct CreationRule {
  const char* table;
  const char* name;
  const char* amount;
  const char* stand_in;  // or nullptr
  ActivityType type;
  std::int64_t id_offset;
  const char* description_prefix;
  const char* details_suffix;
};

const CreationRule kCreationRules[] = {
    {"budgets", "category", "monthly_limit", nullptr, ActivityType::budget, 100000,
     "Budget created: ", "/mo limit"},
    {"savings_goals", "name", "target_amount", nullptr, ActivityType::goal, 200000,
     "Goal started: ", " target"},
    {"assets", "name", "purchase_price", "purchase_date", ActivityType::asset, 300000,
     "Asset added: ", " purchase"},
    {"accounts", "name", "starting_balance", nullptr, ActivityType::card, 400000,
     "Card opened: ", " starting balance"},
    {"insurance_policies", "name", "monthly_premium", "start_date", ActivityType::insurance, 500000,
     "Insurance added: ", "/mo premium"},
    {"debit_orders", "name", "amount", nullptr, ActivityType::debit_order, 600000,
     "Debit order added: ", "/mo"},
};

// Only the rows whose key reaches the feed's length-th greatest key of their table can be in
// the feed; ties with it stay, as the final order among equal keys is not the table's.
std::string creation_sql(const CreationRule& rule) {
  const std::string key = rule.stand_in == nullptr
                              ? std::string("IFNULL(CAST(created_at AS TEXT), '')")
                              : "COALESCE(NULLIF(CAST(created_at AS TEXT), ''), CAST(" +
                                    std::string(rule.stand_in) + " AS TEXT), '')";
  const std::string table(rule.table);
  return "SELECT id, " + std::string(rule.name) + ", " + rule.amount + ", " + key + " FROM " +
         table + " WHERE " + key + " >= IFNULL((SELECT " + key + " FROM " + table +
         " ORDER BY 1 DESC LIMIT 1 OFFSET ?), '') ORDER BY id";
}

void add_creation_items(Connection& connection, const CreationRule& rule, const FeedContext& feed,
                        std::vector<Candidate>& out) {
  const std::int64_t last = static_cast<std::int64_t>(kFeedLength) - 1;
  for_each_row(connection, creation_sql(rule), {last}, [&](const Statement& row) {
    std::string key = row.column_text(3);
    ActivityItem item{.id = -(rule.id_offset + row.column_integer(0)),
                      .type = rule.type,
                      .date = leading(key, 10),
                      .description = rule.description_prefix + row.column_text(1),
                      .details = feed.signed_money(row.column_real(2)) + rule.details_suffix};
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
  for (const TransferGroup& group : latest_transfer_groups(connection, kFeedLength))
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
