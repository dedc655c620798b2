/*
 * Stores, lists and deletes tax simulations in one SQLite table. The input and the result are kept
 * as text and are not parsed here. Both writing functions check first and change the table
 * afterwards.
 */
#include "core/finance/tax_simulations.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"

namespace quor {

std::vector<TaxSimulation> list_tax_simulations(Connection& connection) {
  // The id breaks ties between rows with the same created_at, which keeps the newest-first order
  // stable.
  return read_records<TaxSimulation>(
      connection,
      "SELECT id, version, label, tax_year, input_json, result_json, created_at"
      " FROM tax_simulations ORDER BY created_at DESC, id DESC",
      {}, [](RowReader& row) {
        // Each call reads the next column, and braces evaluate from left to right, so the fields
        // must stay in the order of the SELECT list.
        return TaxSimulation{.id = row.integer(),
                             .version = row.integer(),
                             .label = row.text(),
                             .tax_year = row.text(),
                             .input_json = row.text(),
                             .result_json = row.text(),
                             .created_at = row.optional_text()};
      });
}

ExecuteResult save_tax_simulation(Connection& connection, const std::string& label,
                                  const std::string& tax_year, const std::string& input_json,
                                  const std::string& result_json) {
  require_stored(rule_of("tax_simulations", "label"), label);
  require_stored(rule_of("tax_simulations", "tax_year"), tax_year);
  require_stored(rule_of("tax_simulations", "input_json"), input_json);
  require_stored(rule_of("tax_simulations", "result_json"), result_json);
  // The id, version and created_at are not given here, so the table supplies them.
  return execute(connection,
                 "INSERT INTO tax_simulations (label, tax_year, input_json, result_json)"
                 " VALUES (?, ?, ?, ?)",
                 {label, tax_year, input_json, result_json});
}

ExecuteResult delete_tax_simulation(Connection& connection, const ShownRecord& shown) {
  // The check and the delete share one transaction, so the row cannot change between them. The
  // check has to come first, while the row still exists.
  return with_transaction(connection, [&] {
    require_shown(connection, records::tax_simulation, shown);
    return execute(connection, "DELETE FROM tax_simulations WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
