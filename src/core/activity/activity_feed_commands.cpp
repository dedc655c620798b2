// The JSON face of the activity feed.
#include "core/activity/activity_feed_commands.h"

#include "core/activity/activity_feed.h"
#include "core/store/command_json.h"

namespace quor {

Json activity_json(const ActivityItem& item) {
  // The id can be a transfer's stored pair key or a negative integer, so it is converted by its
  // stored kind rather than as one fixed type.
  return {{"id", sql_value_json(item.id)},
          {"type", activity_type_name(item.type)},
          {"date", item.date},
          {"description", item.description},
          {"details", item.details},
          {"icon", activity_icon(item.type)}};
}

void add_activity_feed_commands(CommandSet& set, DataStore& store) {
  // Read access is enough, as building the feed only runs SELECT queries.
  set.add(run_on_store(store, "build_activity_feed", Access::read, [](Connection& db) {
    return list_json(build_activity_feed(db), activity_json);
  }));
}

}  // namespace quor
