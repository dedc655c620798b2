// The pages reach the store as one set, "data", the finance library as "finance" and the
// dashboard's figures as "dashboard"; each domain area adds its own operations to them from
// its own command file.
#include "host/application_sets.h"

#include "core/activity/activity_feed_commands.h"
#include "core/activity/dismissed_alert_commands.h"
#include "core/assets/asset_commands.h"
#include "core/budgets/budget_commands.h"
#include "core/cards/accounts_page_commands.h"
#include "core/cards/card_editing_commands.h"
#include "core/dashboard/cash_flow_commands.h"
#include "core/dashboard/dashboard_commands.h"
#include "core/dashboard/subscription_commands.h"
#include "core/distribution/fund_distribution_commands.h"
#include "core/distribution/income_allocation_commands.h"
#include "core/distribution/preset_commands.h"
#include "core/entry/entry_lists_commands.h"
#include "core/entry/transaction_entry_commands.h"
#include "core/finance/finance_commands.h"
#include "core/finance/tax_simulation_commands.h"
#include "core/goals/goal_commands.h"
#include "core/journal/journal_commands.h"
#include "core/ledger/attachments_commands.h"
#include "core/ledger/ledger_commands.h"
#include "core/medical/medical_aid_commands.h"
#include "core/rates/rates_commands.h"
#include "core/recurring/debit_orders_commands.h"
#include "core/recurring/recurring_commands.h"
#include "core/reference/reference_list_commands.h"
#include "core/register/register_commands.h"
#include "core/store/store_commands.h"
#include "core/tfsa/tfsa_commands.h"

namespace quor {

// One set passes through the registrars in turn and is returned by value. They are given the store
// by reference, so it must outlive the set; the reference lists are the one area that takes no
// store. A new area's commands reach the pages only when its registrar is called here and the
// commands are also granted in the application record.
CommandSet data_commands(DataStore& store) {
  CommandSet set("data");
  add_store_commands(set, store);
  add_reference_list_commands(set);
  add_ledger_commands(set, store);
  add_register_commands(set, store);
  add_entry_lists_commands(set, store);
  add_attachments_commands(set, store);
  add_card_editing_commands(set, store);
  add_accounts_page_commands(set, store);
  add_recurring_commands(set, store);
  add_debit_orders_commands(set, store);
  add_budget_commands(set, store);
  add_goal_commands(set, store);
  add_asset_and_policy_commands(set, store);
  add_preset_commands(set, store);
  add_fund_distribution_commands(set, store);
  add_income_allocation_commands(set, store);
  add_tfsa_contribution_commands(set, store);
  add_medical_aid_commands(set, store);
  add_journal_commands(set, store);
  add_tax_simulation_commands(set, store);
  add_activity_feed_commands(set, store);
  add_dismissed_alert_commands(set, store);
  return set;
}

CommandSet finance_commands(DataStore& store, finance::RatesClient& rates,
                            finance::RatesAutoRefresh& refresh) {
  // The call without arguments picks another overload, so this is no recursion. That overload
  // supplies the part of the set that needs neither store nor rates, and the commands that depend
  // on them are added to it afterwards.
  CommandSet set = finance_commands();
  finance::add_rates_commands(set, rates, refresh);
  finance::add_transaction_entry_commands(set, store, rates);
  return set;
}

// The three areas add to one set, so the pages reach their commands under the single prefix
// "dashboard", whichever area holds them. As with the other sets, the store has to outlive what is
// returned.
CommandSet dashboard_commands(DataStore& store) {
  CommandSet set("dashboard");
  add_subscription_commands(set, store);
  add_cash_flow_commands(set, store);
  add_dashboard_commands(set, store);
  return set;
}

}  // namespace quor
