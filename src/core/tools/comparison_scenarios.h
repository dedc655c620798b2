#pragma once

#include "core/tools/scenario_tools.h"

namespace quor::tools {

// The save checks of the tools whose records are not plain number forms (scenario_tools.h).

// {label, itemA, itemB}: always saved; a blank label becomes "<A's name, or Item A> vs <B's
// name, or Item B>", the items are kept whole.
CheckedScenario check_item_comparison(const Json& fields, std::size_t saved_count);

// {label, slots, horizonYears}: saved only with at least two slots (fewer refuse without a
// message); a blank label joins the slots' names, "Untitled" for a blank one, with " vs ".
CheckedScenario check_growth_comparison(const Json& fields, std::size_t saved_count);

// {name, value, country, itemType, vatApplicable}: needs a value and a country; a blank name
// becomes "Import <n>".
CheckedScenario check_import_scenario(const Json& fields, std::size_t saved_count);

}  // namespace quor::tools
