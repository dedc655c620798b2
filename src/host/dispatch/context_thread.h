#pragma once

#include "config/application_record.h"

namespace quor {

// Builds the application record on a thread of its own with an 8 MiB stack and waits for it.
// Throws std::runtime_error("unable to create thread with 8MiB stack") when the thread cannot
// start, and std::runtime_error("the generated context panicked during creation") when the
// build fails.
config::ApplicationRecord create_context_on_thread();

}  // namespace quor
