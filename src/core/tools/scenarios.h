#pragma once

#include "core/command/args.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// The tools' saved scenarios, each tool's list in its own setting (scenario_tools.h). A setting
// that is missing, unreadable or not an array reads as an empty list, and items that are not
// objects are skipped; every change reads the list, changes it and stores it whole.

// Every tool's list, keyed by tool id in tab order.
Json list_scenarios(Connection& db);

struct ScenarioSaved {
  bool saved = false;
  std::optional<std::string> check_message;  // why the tool's check refused the form
  Json list;                                 // the tool's list as stored afterwards
};

// Runs the tool's check on `fields` (the form's fields as typed, by record key) and, when it
// passes, appends the record with `id` = the larger of `now_ms` and the list's largest id + 1,
// so two saves never share an id, in one transaction. Throws std::invalid_argument for an
// unknown tool or bad fields, and the database's failure when the write fails, leaving the
// setting as it was.
ScenarioSaved save_scenario(Connection& db, std::string_view tool, const Json& fields,
                            std::int64_t now_ms);

// Takes every record with that id out of the tool's list and answers the list as stored.
Json delete_scenario(Connection& db, std::string_view tool, std::int64_t id);

}  // namespace quor::tools
