#include "host/platform.h"

#include "host/gtk/dialog_gtk.h"
#include "host/gtk/window_control_gtk.h"
#include "host/gtk/window_gtk.h"

#include <gtk/gtk.h>

namespace quor::platform {

bool open_display(int& argc, char**& argv) {
  return gtk_init_check(&argc, &argv);
}

WindowParts window_parts(const config::ApplicationRecord& record) {
  return {std::make_unique<gtk::GtkDialogs>(record.identity.product_name),
          std::make_unique<gtk::GtkWindowControl>()};
}

void run_main_window(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                     const EmbeddedStore& store) {
  gtk::run_main_window(record, dispatcher, store);
}

}  // namespace quor::platform
