// The JSON face of the windfall and income-allocation presets.
#include "core/distribution/preset_commands.h"

#include "core/distribution/presets.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// Absent, null and non-numeric values all give nullopt. A caller that must refuse text but accept
// null has to look at the field a second time.
std::optional<double> number_field(const Json& item, const char* key) {
  auto found = item.find(key);
  if (found == item.end() || !found->is_number()) return std::nullopt;
  return found->get<double>();
}

// Separates a field that was left empty from one holding a value of the wrong type, which
// number_field reports alike.
bool null_or_absent(const Json& item, const char* key) {
  auto found = item.find(key);
  return found == item.end() || found->is_null();
}

// The list a page saves; an item that the list would not read back is refused, not dropped.
std::vector<WindfallAllocation> allocations_arg(const Args& args) {
  // The list is taken as raw JSON and checked item by item, so a malformed item gets the message
  // naming the expected shape.
  Json list = args.required<Json>("allocations");
  auto refuse = [&] {
    return args.invalid("allocations", "expected a list of {accountId, percent}");
  };
  if (!list.is_array()) throw refuse();
  std::vector<WindfallAllocation> allocations;
  for (const Json& item : list) {
    if (!item.is_object()) throw refuse();
    // A number is taken as it is and a null counts as 0, but a missing percent or one given as
    // text is refused. So {"accountId": 1, "percent": "10"} fails here, although the stored list's
    // reader would convert that text to 10.
    auto percent = number_field(item, "percent");
    bool null_percent = item.contains("percent") && item.at("percent").is_null();
    if (!item.contains("accountId") || (!percent && !null_percent)) throw refuse();
    const std::int64_t account = id_within(args, "allocations", item.at("accountId"));
    allocations.push_back(
        {.account_id = static_cast<double>(account), .percent = percent.value_or(0)});
  }
  return allocations;
}

// Works like allocations_arg, but percent and amount are both optional as long as one of them is a
// number.
std::vector<AllocationSplit> splits_arg(const Args& args) {
  Json list = args.required<Json>("splits");
  auto refuse = [&] {
    return args.invalid("splits", "expected a list of {accountId, percent, amount}");
  };
  if (!list.is_array()) throw refuse();
  std::vector<AllocationSplit> splits;
  for (const Json& item : list) {
    if (!item.is_object()) throw refuse();
    AllocationSplit split{.percent = number_field(item, "percent"),
                          .amount = number_field(item, "amount")};
    // With {"percent": "x", "amount": 5} the percent reads as nullopt without being null or
    // absent, so the item is refused instead of being saved with its amount alone. With
    // {"percent": null, "amount": 5} it is accepted as a plain amount.
    bool well_formed = (split.percent || null_or_absent(item, "percent")) &&
                       (split.amount || null_or_absent(item, "amount"));
    if (!item.contains("accountId") || !well_formed || (!split.percent && !split.amount))
      throw refuse();
    // Set after the check above, because at() throws its own error when the key is missing.
    split.account_id = static_cast<double>(id_within(args, "splits", item.at("accountId")));
    splits.push_back(split);
  }
  return splits;
}

Json windfall_preset_json(const WindfallPreset& p) {
  Json allocations = Json::array();
  for (const WindfallAllocation& a : p.allocations)
    allocations.push_back({{"accountId", a.account_id}, {"percent", a.percent}});
  return {{"id", p.id},
          {"version", p.version},
          {"name", p.name},
          {"allocations", allocations},
          {"created_at", or_null(p.created_at)}};
}

// A share that is not set is left out of the item instead of being written as null, so the page
// can tell a percentage split from a fixed one by the keys present.
Json allocation_preset_json(const AllocationPreset& p) {
  Json splits = Json::array();
  for (const AllocationSplit& s : p.splits) {
    Json split = {{"accountId", s.account_id}};
    if (s.percent) split["percent"] = *s.percent;
    if (s.amount) split["amount"] = *s.amount;
    splits.push_back(std::move(split));
  }
  return {{"id", p.id},
          {"version", p.version},
          {"name", p.name},
          {"splits", splits},
          {"created_at", or_null(p.created_at)}};
}

std::string name_arg(const Args& args) {
  return args.required<std::string>("name");
}

// Carries the three arguments of an update as one value, since the reading step hands a single
// result to the step that uses the database.
struct NamedSplits {
  ShownRecord shown;
  std::string name;
  std::vector<AllocationSplit> splits;
};

// Each writing command is split in two: the first function turns the arguments into plain values,
// the second works on the connection with them. Writes answer null, so a page learns a new
// preset's id and version from the list command.
void add_windfall_preset_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_windfall_presets", Access::read, [](Connection& db) {
    return list_json(list_windfall_presets(db), windfall_preset_json);
  }));
  set.add(read_then_run(
      store, "create_windfall_preset", Access::write,
      [](const Args& args) {
        // Braces evaluate their items from left to right, so when both arguments are bad it is the
        // name that is reported.
        return std::pair{name_arg(args), allocations_arg(args)};
      },
      [](Connection& db, const std::pair<std::string, std::vector<WindfallAllocation>>& in) {
        create_windfall_preset(db, in.first, in.second);
        return Json(nullptr);
      }));
  // Deleting needs nothing but the id and version the page showed, so shown_arg serves as the
  // whole reading step.
  set.add(read_then_run(store, "delete_windfall_preset", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          delete_windfall_preset(db, shown);
                          return Json(nullptr);
                        }));
}

void add_allocation_preset_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_allocation_presets", Access::read, [](Connection& db) {
    return list_json(list_allocation_presets(db), allocation_preset_json);
  }));
  set.add(read_then_run(
      store, "create_allocation_preset", Access::write,
      [](const Args& args) {
        return std::pair{name_arg(args), splits_arg(args)};
      },
      [](Connection& db, const std::pair<std::string, std::vector<AllocationSplit>>& in) {
        create_allocation_preset(db, in.first, in.second);
        return Json(nullptr);
      }));
  set.add(read_then_run(
      store, "update_allocation_preset", Access::write,
      [](const Args& args) {
        // The shown record is read first, then the name, then the splits; the first one that fails
        // decides the message.
        return NamedSplits{shown_arg(args), name_arg(args), splits_arg(args)};
      },
      [](Connection& db, const NamedSplits& in) {
        update_allocation_preset(db, in.shown, in.name, in.splits);
        return Json(nullptr);
      }));
  set.add(read_then_run(store, "delete_allocation_preset", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          delete_allocation_preset(db, shown);
                          return Json(nullptr);
                        }));
}

}  // namespace

// Allocation presets can be edited in place, while windfall presets have just list, create and
// delete.
void add_preset_commands(CommandSet& set, DataStore& store) {
  add_windfall_preset_commands(set, store);
  add_allocation_preset_commands(set, store);
}

}  // namespace quor
