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

}  // namespace
}  // namespace quor
