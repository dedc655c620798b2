#pragma once

#include "core/command/args.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// What a tool's save check makes of the form's fields: the record to append, its fields in the
// record's order after `id`, or the message that refuses the save. A check that refuses
// without a word leaves both empty.
struct CheckedScenario {
  std::optional<std::string> message;
  Json record;
};

// Checks a form; `saved_count` is the number of records the tool holds, for a default name.
using ScenarioCheck = std::function<CheckedScenario(const Json& fields, std::size_t saved_count)>;

// A tool of the tools page that keeps saved scenarios, in the one setting that holds its list
// (a JSON array of records in the order they were saved).
struct ScenarioTool {
  std::string_view id;
  std::string_view setting;
  ScenarioCheck check;
};

// Every such tool, in the page's tab order.
const std::vector<ScenarioTool>& scenario_tools();

// The tool `id`; throws std::invalid_argument for an id the table lacks, so a page can never
// name another setting.
const ScenarioTool& scenario_tool(std::string_view id);

}  // namespace quor::tools
