/*
 * Builds the one set "tools" by passing it through six registrars in turn, each adding its own
 * commands. Only the tax estimator and the currency commands are given the rates client, and the
 * calculators get neither client nor store.
 */
#include "core/tools/tools_commands.h"

#include "core/calculators/calculator_commands.h"
#include "core/comparison/comparison_commands.h"
#include "core/currency/currency_commands.h"
#include "core/duty_credit/duty_credit_commands.h"
#include "core/tax/tax_estimator_commands.h"
#include "core/tools/scenario_commands.h"

namespace quor {

CommandSet tools_commands(DataStore& store, finance::RatesClient& rates) {
  CommandSet set("tools");
  tools::add_calculator_commands(set);
  tools::add_scenario_commands(set, store);
  tools::add_tax_estimator_commands(set, store, rates);
  tools::add_comparison_commands(set, store);
  tools::add_duty_credit_commands(set, store);
  tools::add_currency_commands(set, store, rates);
  return set;
}

}  // namespace quor
