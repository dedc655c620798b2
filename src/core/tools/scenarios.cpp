/*
 * Keeps each tool's scenarios as one JSON array in a setting. Saving and deleting look the tool up
 * first, then read, change and write back the whole list inside one transaction, so the new id and
 * the stored text rest on the same reading.
 */
#include "core/tools/scenarios.h"

#include "core/command/bounded_json.h"
#include "core/sqlite/transaction.h"
#include "core/store/settings.h"
#include "core/tools/scenario_tools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quor::tools {
namespace {

Json read_list(Connection& db, const ScenarioTool& tool) {
  Json list = Json::array();
  std::optional<std::string> stored = get_setting(db, tool.setting);
  if (!stored) return list;
  Json parsed = parse_bounded_json(*stored);
  if (!parsed.is_array()) return list;
  for (Json& item : parsed)
    if (item.is_object()) list.push_back(std::move(item));
  return list;
}

void store_list(Connection& db, const ScenarioTool& tool, const Json& list) {
  set_setting(db, tool.setting, list.dump());
}

bool has_id(const Json& record, double id) {
  auto found = record.find("id");
  // Ids are compared as doubles, so a record stored with 5.0 is matched by 5.
  return found != record.end() && found->is_number() && found->get<double>() == id;
}

std::int64_t next_id(const Json& list, std::int64_t now_ms) {
  std::int64_t next = now_ms;
  for (const Json& record : list) {
    auto found = record.find("id");
    if (found == record.end() || !found->is_number()) continue;
    double id = found->get<double>();
    // A fractional id is rounded down before 1 is added, so 5.7 leads to 6; a non-finite one is
    // skipped because it has no integer value. With `now_ms` 1000 and ids 1000 and 1001 the answer
    // is 1002.
    if (std::isfinite(id)) next = std::max(next, static_cast<std::int64_t>(std::floor(id)) + 1);
  }
  return next;
}

}  // namespace

Json list_scenarios(Connection& db) {
  Json lists = Json::object();
  for (const ScenarioTool& tool : scenario_tools())
    lists[std::string(tool.id)] = read_list(db, tool);
  return lists;
}

ScenarioSaved save_scenario(Connection& db, std::string_view tool_id, const Json& fields,
                            std::int64_t now_ms) {
  const ScenarioTool& tool = scenario_tool(tool_id);
  if (!fields.is_object()) throw std::invalid_argument("The form's fields must be an object");
  return with_transaction(db, [&] {
    Json list = read_list(db, tool);
    CheckedScenario checked = tool.check(fields, list.size());
    if (checked.message || checked.record.is_null())
      return ScenarioSaved{false, checked.message, std::move(list)};
    // The id goes in first and update() adds the checked fields after it, which keeps `id` at the
    // front of the stored record.
    Json record = {{"id", next_id(list, now_ms)}};
    record.update(checked.record);
    list.push_back(std::move(record));
    store_list(db, tool, list);
    return ScenarioSaved{true, std::nullopt, std::move(list)};
  });
}

Json delete_scenario(Connection& db, std::string_view tool_id, std::int64_t id) {
  const ScenarioTool& tool = scenario_tool(tool_id);
  return with_transaction(db, [&] {
    Json list = read_list(db, tool);
    Json kept = Json::array();
    for (Json& record : list)
      if (!has_id(record, static_cast<double>(id))) kept.push_back(std::move(record));
    // Moving records out leaves empty values behind but does not shrink `list`, so the sizes still
    // tell whether a record was dropped. With no match nothing is written.
    if (kept.size() != list.size()) store_list(db, tool, kept);
    return kept;
  });
}

}  // namespace quor::tools
