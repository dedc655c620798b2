#pragma once

#include "core/cards/card_badges.h"
#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// A strip card's badges, as list_card_badges answers each.
Json badges_json(const CardBadges& b);

// The dashboard's card editing in the set "data": the new-card form (create_card), the strip's
// badges (list_card_badges) and the user's own card types, purposes and saved colours
// (read_custom_card_lists, add_/remove_custom_account_type, add_/remove_custom_account_purpose,
// save_/remove_custom_account_color).
void add_card_editing_commands(CommandSet& set, DataStore& store);

}  // namespace quor
