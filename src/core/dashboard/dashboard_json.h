#pragma once

#include "core/command/args.h"
#include "core/dashboard/dashboard_snapshot.h"

namespace quor {

// The snapshot as the page takes it: fields in lowerCamel, rows with their column names and
// what each list adds to them.
Json dashboard_json(const DashboardSnapshot& snapshot);

}  // namespace quor
