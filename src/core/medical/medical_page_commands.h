#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "medical", what the medical aid page asks, on today's date (the core's clock):
//   medical_overview {taxYear, members, contribution}: the year's figures; each argument left
//     out takes the current year, the saved members (else 2) and the saved contribution (else
//     empty);
//   save_medical_aid {taxYear, members, contribution, notes}: {lastInsertId, rowsAffected}.
CommandSet medical_commands(DataStore& store);

// The same on the process's store.
CommandSet medical_commands();

}  // namespace quor
