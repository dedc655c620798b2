#pragma once

#include "core/activity/activity_feed.h"
#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// A feed item as the pages take it.
Json activity_json(const ActivityItem& item);

// build_activity_feed, added to the data set.
void add_activity_feed_commands(CommandSet& set, DataStore& store);

}  // namespace quor
