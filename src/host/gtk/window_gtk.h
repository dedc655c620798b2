#pragma once

#include "config/application_record.h"
#include "host/dispatch/dispatcher.h"
#include "host/pages/embedded_store.h"

namespace quor::gtk {

// Opens window "main" with its web view on the app origin and runs the GTK loop until the
// window is closed. gtk_init must have succeeded. Throws when the window cannot be made.
void run_main_window(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                     const EmbeddedStore& store);

}  // namespace quor::gtk
