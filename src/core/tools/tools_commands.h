#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

namespace finance {
class RatesClient;
}

// The set "tools", the tools page's commands:
// - the calculators installment, vat, mortgage, rent_vs_buy, retirement and loan, each taking
//   its form's fields as typed text under the keys of its saved records (absent = blank) and
//   answering its figures, or null when the form gives no result;
// - list_scenarios {} (every tool's saved list by tool id), save_scenario {tool, fields}
//   ({saved, checkMessage, list}) and delete_scenario {tool, id} (the list);
// - tax_estimate {income, frequency, currency, age, medical, members, retirement, taxYear}
//   ({input, result}; a foreign income converted through `rates`), tax_year_choices {},
//   income_for_frequency {income, frequency}, tax_history {} and save_tax_simulation {label,
//   frequency, currency, income, input, result} (the history);
// - compare_items {a, b} (each side's fields as typed), growth_accounts {} (the cards that earn
//   interest) and growth_projection {slots, horizonYears};
// - import_duty_options {}, import_duty {value, country, itemType, vatApplicable},
//   credit_score {paymentHistory, utilization, historyLength, creditMix, inquiries} and
//   credit_autofill {};
// - convert {amount, from, to}; the wallet: wallet_load {}, wallet_compute {rates} (nothing
//   written), wallet_add_holding and wallet_set_holding {currency, amount},
//   wallet_remove_holding {currency}, wallet_clear_holdings {}, wallet_save_rates {rates} and
//   wallet_update_rates {}, each answering the wallet as it then stands.
CommandSet tools_commands(DataStore& store, finance::RatesClient& rates);

}  // namespace quor
