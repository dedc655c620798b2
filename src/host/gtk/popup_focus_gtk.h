#pragma once

#include <gtk/gtk.h>

namespace quor::gtk {

// A popup of the window's own (a select's list, a date field's calendar, the context menu) takes
// the keyboard while it is open, and GTK tells the window and its web view that they lost the
// focus; the page took that for the window losing the focus and, with a PIN set, locked at once
// as a select was opened. The window has not lost the focus to another one: its own popup has
// it, and such a focus-out goes no further. A dialog of the program's own (a file or message
// dialog) is another window, and its focus-out goes on as any other.
void keep_focus_through_own_popups(GtkWidget* window, GtkWidget* view);

}  // namespace quor::gtk
