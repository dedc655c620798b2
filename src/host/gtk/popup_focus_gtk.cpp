#include "host/gtk/popup_focus_gtk.h"

#include "host/gtk/callback_guard.h"

namespace quor::gtk {
namespace {

// The widget that holds GTK's grab is the open popup: a popup window of its own, or a popover
// inside the window.
bool own_popup_has_the_keys(GtkWidget* window) {
  GtkWidget* grab = gtk_grab_get_current();
  if (grab == nullptr) return false;
  GtkWidget* top = gtk_widget_get_toplevel(grab);
  return top == window ||
         (GTK_IS_WINDOW(top) && gtk_window_get_window_type(GTK_WINDOW(top)) == GTK_WINDOW_POPUP);
}

gboolean on_focus_out(GtkWidget*, GdkEventFocus*, gpointer window) {
  return guarded("a focus change", [&]() -> gboolean {
    return own_popup_has_the_keys(GTK_WIDGET(window)) ? TRUE : FALSE;
  });
}

}  // namespace

void keep_focus_through_own_popups(GtkWidget* window, GtkWidget* view) {
  // Connected before the view joins the window, so these run before the view's own handlers.
  g_signal_connect(window, "focus-out-event", G_CALLBACK(on_focus_out), window);
  g_signal_connect(view, "focus-out-event", G_CALLBACK(on_focus_out), window);
}

}  // namespace quor::gtk
