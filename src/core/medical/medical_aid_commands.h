#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// get_medical_aid_config, save_medical_aid_config, delete_medical_aid_config {taxYear}, added to
// the data set.
void add_medical_aid_commands(CommandSet& set, DataStore& store);

}  // namespace quor
