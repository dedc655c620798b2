// GIO's network monitor behind the platform's NetworkWatch. It has no window to do with, so it
// runs the same in the loopback mode.
#include "host/platform/network_watch.h"

#include "host/gtk/callback_guard.h"

#include <gio/gio.h>

#include <future>
#include <memory>
#include <thread>

namespace quor::platform {
namespace {

void on_network_changed(GNetworkMonitor*, gboolean available, gpointer user) {
  gtk::guarded("network watch",
               [&] { (*static_cast<std::function<void(bool)>*>(user))(available != FALSE); });
}

gboolean quit_loop(gpointer loop) {
  g_main_loop_quit(static_cast<GMainLoop*>(loop));
  return G_SOURCE_REMOVE;
}

struct ContextUnref {
  void operator()(GMainContext* context) const { g_main_context_unref(context); }
};
struct LoopUnref {
  void operator()(GMainLoop* loop) const { g_main_loop_unref(loop); }
};

}  // namespace

// The monitor delivers its signal through the main context that was the thread's default when
// it was first made. The loopback mode iterates no GLib context at all, so the watch makes and
// runs a context of its own on its own thread in both modes.
struct NetworkWatch::Loop {
  explicit Loop(std::function<void(bool)> changed_callback)
      : changed(std::move(changed_callback)),
        context(g_main_context_new()),
        loop(g_main_loop_new(context.get(), FALSE)),
        thread([this] { run(); }) {
    reported.get_future().wait();
  }

  // The quit goes through the loop's own context: a quit called before the thread reaches
  // g_main_loop_run would be forgotten when the run starts.
  ~Loop() {
    GSource* quit = g_idle_source_new();
    g_source_set_callback(quit, quit_loop, loop.get(), nullptr);
    g_source_attach(quit, context.get());
    g_source_unref(quit);
    thread.join();
  }

  void run() {
    g_main_context_push_thread_default(context.get());
    GNetworkMonitor* monitor = g_network_monitor_get_default();  // owned by GIO
    gtk::guarded("network watch",
                 [&] { changed(g_network_monitor_get_network_available(monitor) != FALSE); });
    reported.set_value();
    gulong handler =
        g_signal_connect(monitor, "network-changed", G_CALLBACK(on_network_changed), &changed);
    g_main_loop_run(loop.get());
    g_signal_handler_disconnect(monitor, handler);
    g_main_context_pop_thread_default(context.get());
  }

  std::function<void(bool)> changed;
  // The state at start is known before the watch is made, so no later call (a page's, or a
  // test's) can be overtaken by that first report.
  std::promise<void> reported;
  std::unique_ptr<GMainContext, ContextUnref> context;
  std::unique_ptr<GMainLoop, LoopUnref> loop;
  std::thread thread;
};

NetworkWatch::NetworkWatch(std::function<void(bool available)> changed)
    : loop_(std::make_unique<Loop>(std::move(changed))) {}

NetworkWatch::~NetworkWatch() = default;

}  // namespace quor::platform
