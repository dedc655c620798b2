#pragma once

#include "core/sqlite/connection.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// Saved splits of the windfall and income-allocation dialogs. Each preset keeps its list as
// JSON text, and reading it is tolerant: items that do not fit are left out, and text that is
// not a JSON list reads as an empty list, so one damaged preset never hides the others.

// One card's share of a windfall, in per cent.
struct WindfallAllocation {
  double account_id = 0;
  double percent = 0;

  bool operator==(const WindfallAllocation&) const = default;
};

struct WindfallPreset {
  std::int64_t id = 0;
  std::int64_t version = 0;
  std::string name;
  std::vector<WindfallAllocation> allocations;
  std::optional<std::string> created_at;
};

// One card's share of an income: a percentage, an amount, or both.
struct AllocationSplit {
  double account_id = 0;
  std::optional<double> percent;
  std::optional<double> amount;

  bool operator==(const AllocationSplit&) const = default;
};

struct AllocationPreset {
  std::int64_t id = 0;
  std::int64_t version = 0;
  std::string name;
  std::vector<AllocationSplit> splits;
  std::optional<std::string> created_at;
};

// Keeps the objects whose accountId is a JSON number and whose percent converts to a finite
// number the way the pages' Number() converts it: a null percent is 0, a missing one drops the
// item.
std::vector<WindfallAllocation> parse_windfall_allocations(std::string_view text);

// Keeps the objects whose accountId is a JSON number and which carry a numeric percent, a
// numeric amount or both; other fields of an item are left out.
std::vector<AllocationSplit> parse_allocation_splits(std::string_view text);

// Newest first.
std::vector<WindfallPreset> list_windfall_presets(Connection& connection);
void create_windfall_preset(Connection& connection, const std::string& name,
                            const std::vector<WindfallAllocation>& allocations);
// The preset as its page showed it: refused "This preset no longer exists." when it is gone and
// "This preset was changed; the list is refreshed." when its version moved on (so are the
// allocation presets' update and delete).
void delete_windfall_preset(Connection& connection, const ShownRecord& shown);

// Oldest first.
std::vector<AllocationPreset> list_allocation_presets(Connection& connection);
void create_allocation_preset(Connection& connection, const std::string& name,
                              const std::vector<AllocationSplit>& splits);
void update_allocation_preset(Connection& connection, const ShownRecord& shown,
                              const std::string& name, const std::vector<AllocationSplit>& splits);
void delete_allocation_preset(Connection& connection, const ShownRecord& shown);

}  // namespace quor
