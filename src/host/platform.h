#pragma once

#include "config/application_record.h"
#include "host/dispatcher.h"
#include "host/embedded_store.h"

namespace quor::platform {

// Connects to the display; false when there is none.
bool open_display(int& argc, char**& argv);

// Opens window "main" and runs the event loop until it closes.
void run_main_window(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                     const EmbeddedStore& store);

}  // namespace quor::platform
