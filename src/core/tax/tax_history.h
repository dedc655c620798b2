#pragma once

#include "core/command/args.h"
#include "core/sqlite/connection.h"

#include <string>

namespace quor::tools {

// The tax estimator's saved simulations, newest first, as rows {id, version, label, taxYear,
// date (the local date the row was saved), input, result}. A row whose stored input or result
// is not a readable JSON object has both as null: it is listed, and can be removed, but has no
// figures to show or load.
Json tax_history(Connection& db);

struct SimulationToSave {
  std::string label;      // as typed
  std::string frequency;  // of the form when saved: "monthly" or "annual"
  std::string currency;
  std::string income;  // as typed
  Json input;          // the estimate's input and result, as estimate_tax gave them
  Json result;
};

// The trimmed label, or "<Monthly|Annual> <currency> <income as typed>" when it is blank.
std::string simulation_label(const SimulationToSave& simulation);

// Saves the simulation under its label and the result's tax year; answers the history.
// Throws std::invalid_argument when the input or result is not an object or the result has no
// tax year, and the database's failure when the write fails.
Json save_simulation(Connection& db, const SimulationToSave& simulation);

}  // namespace quor::tools
