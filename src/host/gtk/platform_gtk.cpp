#include "host/platform/platform.h"

#include "host/gtk/dialog_gtk.h"
#include "host/gtk/window_control_gtk.h"
#include "host/gtk/window_gtk.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quor::platform {
namespace {

bool has_render_node() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

}  // namespace

// Without a GPU render node, WebKit's DMA-BUF renderer and GTK's OpenGL fall back to a
// software OpenGL rasteriser, which on this kind of machine more than doubles the time to the
// first painted page and adds about 150 MB; WebKit's shared-memory path with CPU painting
// shows the same pages sooner.
//
// The pages only show what the core works out, so their scripts are small and short-lived:
// the script engine's interpreter runs them as fast as they need, while its JIT compilers
// would add about 10 MB of code and compiler state to the web process.
//
// A variable the user has set is left as it is.
void prepare_web_view_environment() {
  setenv("JSC_useJIT", "false", 0);
  if (has_render_node()) return;
  setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
  setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", 0);
  setenv("GDK_GL", "disable", 0);
}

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
