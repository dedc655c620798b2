/*
 * Stores estimates as JSON text and reads them back as rows for display. Saving checks the shape
 * of the input and result, settles the label, writes the row and answers with the whole history,
 * so the caller needs no second call. Listing parses the stored text again and puts null where it
 * is not an object, so one bad row does not hide the rest.
 */
#include "core/tax/tax_history.h"

#include "core/command/bounded_json.h"
#include "core/finance/tax_simulations.h"
#include "core/platform/clock.h"
#include "core/platform/unicode_text.h"

#include <stdexcept>

namespace quor::tools {
namespace {

// The database stamps rows in UTC; the user's day is the local one.
std::string local_date_of(const std::optional<std::string>& created_at) {
  if (!created_at) return "";
  // A stamp that cannot be converted falls back to its first ten characters, the date part of
  // "2025-02-28 22:30:00".
  return local_date_of_stamp(*created_at).value_or(created_at->substr(0, 10));
}

Json object_or_null(const std::string& text) {
  // Valid JSON of another kind, such as a list, also becomes null.
  Json parsed = parse_bounded_json(text);
  return parsed.is_object() ? parsed : Json(nullptr);
}

Json history_row(const TaxSimulation& simulation) {
  Json input = object_or_null(simulation.input_json);
  Json result = object_or_null(simulation.result_json);
  // One unreadable half clears the other, so a row has both or neither.
  if (input.is_null() || result.is_null()) input = result = nullptr;
  return {{"id", simulation.id},
          {"version", simulation.version},
          {"label", simulation.label},
          {"taxYear", simulation.tax_year},
          {"date", local_date_of(simulation.created_at)},
          {"input", std::move(input)},
          {"result", std::move(result)}};
}

}  // namespace

Json tax_history(Connection& db) {
  Json rows = Json::array();
  for (const TaxSimulation& simulation : list_tax_simulations(db))
    rows.push_back(history_row(simulation));
  return rows;
}

std::string simulation_label(const SimulationToSave& s) {
  std::string label = trim_blanks(s.label);
  if (!label.empty()) return label;
  // The income is the typed text, not a number, so "25 000" keeps its space in the label.
  return std::string(s.frequency == "monthly" ? "Monthly" : "Annual") + " " + s.currency + " " +
         s.income;
}

Json save_simulation(Connection& db, const SimulationToSave& simulation) {
  if (!simulation.input.is_object() || !simulation.result.is_object())
    throw std::invalid_argument("A simulation needs the estimate's input and result");
  auto tax_year = simulation.result.find("taxYear");
  // The year comes from the computed result, since the form's own may have been blank. Both checks
  // precede the write, so a refused simulation leaves the history as it was.
  if (tax_year == simulation.result.end() || !tax_year->is_string())
    throw std::invalid_argument("The estimate's result has no tax year");
  save_tax_simulation(db, simulation_label(simulation), tax_year->get<std::string>(),
                      simulation.input.dump(), simulation.result.dump());
  return tax_history(db);
}

}  // namespace quor::tools
