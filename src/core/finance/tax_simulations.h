#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// A saved run of the tax estimator; input and result are kept as the JSON text the estimator
// gave, and read back by it.
struct TaxSimulation {
  std::int64_t id = 0;
  std::int64_t version = 1;
  std::string label;
  std::string tax_year;
  std::string input_json;
  std::string result_json;
  std::optional<std::string> created_at;
};

// Newest first.
std::vector<TaxSimulation> list_tax_simulations(Connection& connection);
ExecuteResult save_tax_simulation(Connection& connection, const std::string& label,
                                  const std::string& tax_year, const std::string& input_json,
                                  const std::string& result_json);
// The simulation as its page showed it: refused when it is gone or was changed since
// (record_versions.h).
ExecuteResult delete_tax_simulation(Connection& connection, const ShownRecord& shown);

}  // namespace quor
