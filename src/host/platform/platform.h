#pragma once

#include "config/application_record.h"
#include "host/dialog/dialog_backend.h"
#include "host/dispatch/dispatcher.h"
#include "host/pages/embedded_store.h"
#include "host/window/window_control.h"

#include <memory>

namespace quor::platform {

// Chooses how the web view renders and runs scripts, before any other thread runs (it sets
// environment variables, which only a single-threaded process may do safely).
void prepare_web_view_environment();

// Connects to the display; false when there is none.
bool open_display(int& argc, char**& argv);

// The native dialogs and the full-screen control of window "main". They are made before the
// window, may be used from any thread, and refuse with "window not found" until the window
// exists and once it has closed.
struct WindowParts {
  std::unique_ptr<DialogBackend> dialogs;
  std::unique_ptr<WindowControl> window;
};
WindowParts window_parts(const config::ApplicationRecord& record);

// Opens window "main" and runs the event loop until it closes.
void run_main_window(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                     const EmbeddedStore& store);

}  // namespace quor::platform
