#pragma once

#include "core/command/args.h"
#include "core/dashboard/dashboard_snapshot.h"

namespace quor {

// The snapshot as the page takes it: fields in lowerCamel, rows with their column names and
// what each list adds to them.
Json dashboard_json(const DashboardSnapshot& snapshot);

// The two searched lists alone, as they stand in the snapshot's JSON.
Json dashboard_lists_json(const DashboardLists& lists);

}  // namespace quor
