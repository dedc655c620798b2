#include "host/gtk/window_control_gtk.h"

#include "host/gtk/main_window.h"

namespace quor::gtk {
namespace {

// The last state asked for or reported; main thread only. The request is remembered at once
// because the window manager applies it later (or, without one, maybe never), and a page
// that asks right after switching expects its own request back.
bool fullscreen = false;

gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer) {
  if (event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN)
    fullscreen = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  return FALSE;
}

}  // namespace

bool GtkWindowControl::is_fullscreen() {
  return wait_on_main<bool>([](auto reply) { reply->set(fullscreen); });
}

void GtkWindowControl::set_fullscreen(bool value) {
  wait_on_main<bool>([value](auto reply) {
    fullscreen = value;
    if (value)
      gtk_window_fullscreen(main_window());
    else
      gtk_window_unfullscreen(main_window());
    reply->set(true);
  });
}

void watch_fullscreen(GtkWindow* window) {
  fullscreen = false;
  g_signal_connect(window, "window-state-event", G_CALLBACK(on_window_state), nullptr);
}

}  // namespace quor::gtk
