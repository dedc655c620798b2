#include "host/platform/platform.h"

#include "host/gtk/dialog_gtk.h"
#include "host/gtk/window_control_gtk.h"
#include "host/gtk/window_gtk.h"

#include <EGL/egl.h>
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

// WebKit opens an EGL display in this process as well as in the web process, though nothing
// here draws with it while the web process paints into shared memory. Without a render node
// Mesa answers with its software rasteriser, which loads LLVM: about 17 MB of the program's
// memory spent on nothing. libglvnd reads the list of EGL vendors once per process, at the first
// EGL call; made while the list names none, that call leaves this process without EGL, and
// the web view's processes, started later, read the list as it was. A list the user has
// chosen is left as it is.
void keep_egl_out_of_this_process() {
  constexpr const char* kVendorFiles = "__EGL_VENDOR_LIBRARY_FILENAMES";
  if (getenv(kVendorFiles) != nullptr || getenv("__EGL_VENDOR_LIBRARY_DIRS") != nullptr) return;
  setenv(kVendorFiles, "", 1);
  eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  unsetenv(kVendorFiles);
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
  keep_egl_out_of_this_process();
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
