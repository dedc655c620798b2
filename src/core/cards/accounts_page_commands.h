#pragma once

#include "core/cards/accounts_page_figures.h"
#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The net-worth popover's figures: {netWorth, assets, liabilities, totalAssets,
// totalLiabilities, hiddenCount}, each line {id, name, color, balance}.
Json breakdown_json(const NetWorthBreakdown& b);

// The cards pages' commands in the set "data": accounts_overview, card_detail,
// loyalty_points_value and the checked saves save_overdraft_limit, save_credit_settings,
// save_interest_rate, save_monthly_payment and save_loyalty_info, each of a card as its page
// showed it ({"id", "version"}).
void add_accounts_page_commands(CommandSet& set, DataStore& store);

}  // namespace quor
