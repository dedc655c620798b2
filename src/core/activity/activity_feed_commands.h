#pragma once

#include "core/command/command_set.h"
#include "core/store/database.h"

namespace quor {

// build_activity_feed, added to the data set.
void add_activity_feed_commands(CommandSet& set, DataStore& store);

}  // namespace quor
