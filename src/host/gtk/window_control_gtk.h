#pragma once

#include "host/window/window_control.h"

#include <gtk/gtk.h>

namespace quor::gtk {

// Full screen of window "main", asked and switched on the main thread.
class GtkWindowControl final : public WindowControl {
 public:
  bool is_fullscreen() override;
  void set_fullscreen(bool fullscreen) override;
};

// Follows the window's full-screen state as the window manager reports it, so that leaving
// full screen by the manager's own keys is seen too.
void watch_fullscreen(GtkWindow* window);

}  // namespace quor::gtk
