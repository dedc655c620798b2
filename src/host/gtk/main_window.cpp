#include "host/gtk/main_window.h"

#include "host/gtk/callback_guard.h"

#include <deque>

namespace quor::gtk {
namespace {

GtkWindow* current = nullptr;

// Posted work waits in one queue that a single idle source drains, so that after the loop
// has stopped the queue can be emptied without running anyone else's pending sources.
std::mutex gate;
std::deque<std::function<void()>> pending;  // guarded by gate
bool scheduled = false;                     // guarded by gate
bool closed = false;                        // guarded by gate

gboolean run_pending(gpointer) {
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(gate);
      if (pending.empty()) {
        scheduled = false;
        return G_SOURCE_REMOVE;
      }
      work = std::move(pending.front());
      pending.pop_front();
    }
    guarded("work for the window", work);
  }
}

void on_main_destroyed(GtkWidget*, gpointer) {
  current = nullptr;
  std::lock_guard lock(gate);
  closed = true;
}

}  // namespace

GtkWindow* main_window() {
  return current;
}

void adopt_main_window(GtkWindow* window) {
  current = window;
  g_signal_connect(window, "destroy", G_CALLBACK(on_main_destroyed), nullptr);
}

void close_owned_windows(GtkWindow* owner) {
  // Destroying one window can destroy others in the list (a question owned by a dialog), so
  // each is held while the list is walked.
  GList* windows = gtk_window_list_toplevels();
  g_list_foreach(
      windows, [](gpointer window, gpointer) { g_object_ref(window); }, nullptr);
  for (GList* item = windows; item != nullptr; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    if (gtk_window_get_transient_for(window) == owner) gtk_widget_destroy(GTK_WIDGET(window));
  }
  g_list_free_full(windows, g_object_unref);
}

bool post_to_main(std::function<void()> work) {
  std::lock_guard lock(gate);
  if (closed) return false;
  pending.push_back(std::move(work));
  if (!scheduled) {
    scheduled = true;
    g_idle_add(run_pending, nullptr);
  }
  return true;
}

void finish_posted_work() {
  run_pending(nullptr);
}

}  // namespace quor::gtk
