#include "host/application_sets.h"

#include "config/application_record.h"
#include "core/debts/debts_commands.h"
#include "core/goals/goals_page_commands.h"
#include "core/medical/medical_page_commands.h"
#include "core/rates/rates_auto_refresh.h"
#include "core/rates/rates_client.h"
#include "core/rates/rates_service.h"
#include "core/testing/temp_dir.h"
#include "core/tfsa/tfsa_page_commands.h"
#include "core/tools/tools_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace quor {
namespace {

// Every command of the store, the finance library, the tools and the pages' own sets that the
// pages are granted is registered by some area, so moving an operation between areas cannot
// lose it.
TEST(ApplicationSets, EveryGrantedStoreFinanceAndPageCommandExists) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  finance::RatesClient rates(store, finance::RatesService("http://127.0.0.1:9"));
  finance::RatesAutoRefresh refresh(rates, store);
  CommandRegistry registry;
  registry.add(data_commands(store));
  registry.add(finance_commands(store, rates, refresh));
  registry.add(tfsa_commands(store));
  registry.add(medical_commands(store));
  registry.add(tools_commands(store, rates));
  registry.add(debts_commands(store));
  registry.add(goals_commands(store));
  int checked = 0;
  for (const std::string& granted : config::granted_commands()) {
    const std::string name = granted.substr(granted.find(':') + 1);
    const std::string set = name.substr(0, name.find('|'));
    if (set != "data" && set != "finance" && set != "tools" && set != "tfsa" && set != "medical" &&
        set != "debts" && set != "goals")
      continue;
    EXPECT_NE(registry.find(set, name.substr(name.find('|') + 1)), nullptr) << granted;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// A write to a record another window deleted (id 999 here: nothing has it) changed nothing and
// says so, in the program's words; so does a write that refers to a card that is gone.
TEST(ApplicationSets, AWriteToARecordThatIsGoneIsRefused) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  CommandSet data = data_commands(store);
  const Json gone = {{"id", 999}};
  auto with = [&](Json extra) {
    Json args = gone;
    args.update(extra);
    return args;
  };
  const Json expense = {{"date", "2026-04-13"},
                        {"description", "Bread"},
                        {"amount", -20},
                        {"type", "expense"},
                        {"accountId", 999}};
  const std::string card = "This card no longer exists.";
  const std::string moved =
      "This transaction no longer exists or was changed; the list is refreshed.";
  struct Case {
    const char* command;
    Json args;
    std::string refusal;
  };
  const Case cases[] = {
      {"confirm_recurring_now", with({{"nextDate", "2026-04-13"}}),
       "This recurring item no longer exists."},
      {"skip_recurring", with({{"nextDate", "2026-04-13"}}),
       "This recurring item no longer exists."},
      {"set_recurring_active", with({{"active", true}}), "This recurring item no longer exists."},
      {"delete_recurring", gone, "This recurring item no longer exists."},
      {"mark_debit_order_debited", with({{"nextDebit", "2026-04-13"}}),
       "This debit order no longer exists."},
      {"delete_debit_order", gone, "This debit order no longer exists."},
      {"save_overdraft_limit", with({{"limit", "500"}}), card},
      {"delete_account_cascade", gone, card},
      {"add_transaction", expense, card},
      {"create_transfer",
       {{"date", "2026-04-13"}, {"fromAccountId", 1}, {"toAccountId", 999}, {"amount", 5}},
       card},
      {"add_tfsa_contribution",
       {{"date", "2026-04-13"}, {"amount", 100}, {"accountId", 999}},
       card},
      {"delete_transaction", gone, moved},
      {"delete_transfer_pair", {{"pairId", "gone"}}, moved},
      {"update_budget_limit", with({{"monthlyLimit", 100}}), "This budget no longer exists."},
      {"set_budget_pinned", with({{"pinned", true}}), "This budget no longer exists."},
      {"delete_budget", gone, "This budget no longer exists."},
      {"set_goal_manual_amount", with({{"amount", 10}}), "This goal no longer exists."},
      {"set_goal_pinned", with({{"pinned", true}}), "This goal no longer exists."},
      {"delete_savings_goal", gone, "This goal no longer exists."},
      {"set_asset_current_value", with({{"value", 10}}), "This asset no longer exists."},
      {"add_asset_repair",
       {{"assetId", 999}, {"date", "2026-04-13"}, {"description", "Tyres"}, {"cost", 10}},
       "This asset no longer exists."},
      {"delete_asset", gone, "This asset no longer exists."},
      {"delete_asset_repair", gone, "This repair no longer exists."},
      {"delete_insurance_policy", gone, "This policy no longer exists."},
      {"delete_journal_entry", gone, "This entry no longer exists."},
      {"delete_tfsa_contribution", gone, "This contribution no longer exists."},
      {"delete_tax_simulation", gone, "This saved calculation no longer exists."},
      {"delete_windfall_preset", gone, "This preset no longer exists."},
      {"delete_allocation_preset", gone, "This preset no longer exists."},
      {"delete_document", gone, "This attachment no longer exists."},
      {"delete_medical_aid_config",
       {{"taxYear", "2031"}},
       "This tax year's medical aid details no longer exist."},
  };
  for (const Case& c : cases) {
    const Command* command = data.find(c.command);
    ASSERT_NE(command, nullptr) << c.command;
    std::string refusal = "no refusal";
    try {
      command->run(Invocation{Args(std::string("plugin:data|") + c.command, c.args), {}, {}});
    } catch (const std::exception& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal) << c.command;
  }
}

}  // namespace
}  // namespace quor
