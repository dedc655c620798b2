/*
 * Stores the windfall and income-allocation presets, each with its list as JSON text in one
 * column, and reads them back. Writing is strict: the name and text are checked against the column
 * rules first, then a transaction checks the shown version where there is one, looks up the named
 * cards and runs the statement. Reading is lenient and drops items that do not fit. A write that
 * fails a check throws, which leaves the tables as they were.
 */
#include "core/distribution/presets.h"

#include "core/command/args.h"
#include "core/command/bounded_json.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"
#include "core/store/value_checks.h"

#include <charconv>
#include <cmath>

namespace quor {
namespace {

// A number as the pages write it: whole numbers without a fraction.
Json number_json(double value) {
  // 70.0 is written as 70 while 12.5 stays a double. The limit lies just below 2^53, so the cast
  // is in range and exact; larger values and infinities keep their double form.
  if (std::trunc(value) == value && std::fabs(value) < 9.0e15)
    return static_cast<std::int64_t>(value);
  return value;
}

// Number(text) for decimal text: blank text is 0, anything but one decimal literal is not a
// number.
std::optional<double> decimal_text_number(const std::string& raw) {
  std::string text = trim_blanks(raw);
  if (text.empty()) return 0.0;
  // std::from_chars does not accept a leading plus, so it is skipped here, while a minus is left
  // for it to read. For "-5" the lead is looked for at index 1; for "+-5" the remaining text
  // starts with a minus at index 0 and is refused below.
  std::size_t start = text[0] == '+' ? 1 : 0;
  std::string_view digits(text.data() + start, text.size() - start);
  std::size_t first = text[0] == '-' ? 1 : 0;
  // A sign with nothing after it is not a number, and digits[first] would be out of range.
  if (digits.size() <= first) return std::nullopt;
  // std::from_chars also reads "inf" and "nan", so the first character after the sign must be a
  // digit or a point.
  char lead = digits[first];
  if (lead != '.' && (lead < '0' || lead > '9')) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text has to be used up, which refuses "12abc", and a value outside the range of a
  // double, such as "1e999", is refused through the error code.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// What Number(value) gives for the JSON values a percent may hold; nullopt for NaN.
std::optional<double> number_of(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_null()) return 0.0;
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  if (value.is_string()) return decimal_text_number(value.get<std::string>());
  return std::nullopt;
}

// Unlike number_of it converts nothing: the text "3" is not a card id.
std::optional<double> json_number(const Json& item, const char* key) {
  auto found = item.find(key);
  if (found == item.end() || !found->is_number()) return std::nullopt;
  return found->get<double>();
}

// Every card a preset names is there when it is saved, looked for inside the save: a preset
// that names a card no one has would offer a split that can never be applied.
template <class Items>
void require_cards(Connection& connection, const Items& items) {
  for (const auto& item : items) {
    const double id = item.account_id;
    // Must come before the cast. 2.5 would otherwise be cut to card 2, and casting a double that
    // does not fit the integer type is undefined. NaN is caught too, as it never equals itself.
    if (std::trunc(id) != id || id < 1 || id > static_cast<double>(kLargestId))
      throw std::runtime_error(kCardGone);
    require_row(connection, "accounts", static_cast<std::int64_t>(id));
  }
}

// Text that does not hold an array gives an empty list, so both readers can loop without a check
// of their own.
Json list_of(std::string_view text) {
  Json list = parse_bounded_json(text);
  return list.is_array() ? list : Json::array();
}

std::string allocations_text(const std::vector<WindfallAllocation>& allocations) {
  Json list = Json::array();
  for (const WindfallAllocation& a : allocations)
    list.push_back({{"accountId", number_json(a.account_id)}, {"percent", number_json(a.percent)}});
  return list.dump();
}

std::string splits_text(const std::vector<AllocationSplit>& splits) {
  Json list = Json::array();
  for (const AllocationSplit& s : splits) {
    // Checked before anything is written, so a refused amount ends the save while the list is
    // still being built.
    require_amount(s.amount, "Amount");
    Json item = {{"accountId", number_json(s.account_id)}};
    // A missing share gets no key, so parse_allocation_splits reads it back as empty and not as 0.
    if (s.percent) item["percent"] = number_json(*s.percent);
    if (s.amount) item["amount"] = number_json(*s.amount);
    list.push_back(std::move(item));
  }
  return list.dump();
}

}  // namespace

std::vector<WindfallAllocation> parse_windfall_allocations(std::string_view text) {
  std::vector<WindfallAllocation> allocations;
  for (const Json& item : list_of(text)) {
    if (!item.is_object()) continue;
    auto account = json_number(item, "accountId");
    // A missing percent and an explicit null part ways here: the first gives nullopt and loses the
    // item, the second goes through number_of and counts as 0.
    auto percent = item.contains("percent") ? number_of(item.at("percent")) : std::nullopt;
    if (account && percent && std::isfinite(*percent))
      allocations.push_back({.account_id = *account, .percent = *percent});
  }
  return allocations;
}

std::vector<AllocationSplit> parse_allocation_splits(std::string_view text) {
  std::vector<AllocationSplit> splits;
  for (const Json& item : list_of(text)) {
    if (!item.is_object()) continue;
    auto account = json_number(item, "accountId");
    AllocationSplit split{.percent = json_number(item, "percent"),
                          .amount = json_number(item, "amount")};
    // One usable number is enough. An item with the amount 300 and the percent "x" is kept as a
    // plain amount, since the text reads as empty.
    if (!account || (!split.percent && !split.amount)) continue;
    split.account_id = *account;
    splits.push_back(split);
  }
  return splits;
}

std::vector<WindfallPreset> list_windfall_presets(Connection& connection) {
  return read_records<WindfallPreset>(
      connection,
      "SELECT id, version, name, allocations, created_at FROM windfall_presets"
      " ORDER BY created_at DESC, id DESC",
      {}, [](RowReader& row) {
        // The reader takes the columns one after another, and a braced list is evaluated from left
        // to right, so the fields must stay in the order of the SELECT.
        return WindfallPreset{.id = row.integer(),
                              .version = row.integer(),
                              .name = row.text(),
                              .allocations = parse_windfall_allocations(row.text()),
                              .created_at = row.optional_text()};
      });
}

void create_windfall_preset(Connection& connection, const std::string& name,
                            const std::vector<WindfallAllocation>& allocations) {
  // The name and the finished text are checked before the transaction starts, so a refusal here
  // never opens one.
  require_stored(rule_of("windfall_presets", "name"), name);
  const std::string text =
      require_stored(rule_of("windfall_presets", "allocations"), allocations_text(allocations));
  // The cards are looked up in the same transaction as the insert, so that a card cannot disappear
  // between the check and the write.
  with_transaction(connection, [&] {
    require_cards(connection, allocations);
    execute(connection, "INSERT INTO windfall_presets (name, allocations) VALUES (?, ?)",
            {name, text});
  });
}

void delete_windfall_preset(Connection& connection, const ShownRecord& shown) {
  with_transaction(connection, [&] {
    // Comes before the delete, which matches by id alone and would otherwise remove a preset that
    // was changed since the page showed it.
    require_shown(connection, records::windfall_preset, shown);
    execute(connection, "DELETE FROM windfall_presets WHERE id = ?", {shown.id});
  });
}

std::vector<AllocationPreset> list_allocation_presets(Connection& connection) {
  return read_records<AllocationPreset>(
      connection,
      "SELECT id, version, name, splits, created_at FROM allocation_presets"
      " ORDER BY created_at ASC, id ASC",
      {}, [](RowReader& row) {
        // As with the windfall presets, the order of these fields has to follow the selected
        // columns.
        return AllocationPreset{.id = row.integer(),
                                .version = row.integer(),
                                .name = row.text(),
                                .splits = parse_allocation_splits(row.text()),
                                .created_at = row.optional_text()};
      });
}

void create_allocation_preset(Connection& connection, const std::string& name,
                              const std::vector<AllocationSplit>& splits) {
  require_stored(rule_of("allocation_presets", "name"), name);
  const std::string text =
      require_stored(rule_of("allocation_presets", "splits"), splits_text(splits));
  with_transaction(connection, [&] {
    require_cards(connection, splits);
    execute(connection, "INSERT INTO allocation_presets (name, splits) VALUES (?, ?)",
            {name, text});
  });
}

void update_allocation_preset(Connection& connection, const ShownRecord& shown,
                              const std::string& name, const std::vector<AllocationSplit>& splits) {
  require_stored(rule_of("allocation_presets", "name"), name);
  const std::string text =
      require_stored(rule_of("allocation_presets", "splits"), splits_text(splits));
  with_transaction(connection, [&] {
    // The preset is checked before its cards, so when both are out of date the refusal is about
    // the preset.
    require_shown(connection, records::allocation_preset, shown);
    require_cards(connection, splits);
    // Replaces the name and the whole list together; created_at is not touched, so the preset
    // keeps its place in the list.
    execute(connection, "UPDATE allocation_presets SET name = ?, splits = ? WHERE id = ?",
            {name, text, shown.id});
  });
}

void delete_allocation_preset(Connection& connection, const ShownRecord& shown) {
  with_transaction(connection, [&] {
    require_shown(connection, records::allocation_preset, shown);
    execute(connection, "DELETE FROM allocation_presets WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
