#pragma once

#include "core/command/command_set.h"
#include "core/store/database.h"

namespace quor {

// The cards pages' commands in the set "data": accounts_overview, card_detail,
// loyalty_points_value and the checked saves save_overdraft_limit, save_credit_settings,
// save_interest_rate, save_monthly_payment and save_loyalty_info.
void add_accounts_page_commands(CommandSet& set, DataStore& store);

}  // namespace quor
