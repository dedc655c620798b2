// Starts a program and reports the milliseconds until a region of the X screen shows more than
// a few colours, i.e. until the program's page has painted there. Polls the screen every
// millisecond, so the figure is not inflated by the probe itself.
//
// Usage: paint_probe <x> <y> <width> <height> <timeout-ms> <program> [args...]
// Prints "<ms> <pid>" (or "timeout <pid>") and leaves the program running.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

size_t colours_in(Display* display, int x, int y, int width, int height) {
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  std::set<unsigned long> seen;
  for (int row = 0; row < height && seen.size() <= 8; row += 2)
    for (int column = 0; column < width && seen.size() <= 8; column += 2)
      seen.insert(XGetPixel(image, column, row));
  XDestroyImage(image);
  return seen.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: paint_probe x y width height timeout-ms program [args...]\n");
    return 2;
  }
  int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
  auto timeout = std::chrono::milliseconds(std::atoi(argv[5]));
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "paint_probe: no display\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[6], argv + 6);
    _exit(127);
  }
  while (std::chrono::steady_clock::now() - start < timeout) {
    if (colours_in(display.get(), x, y, width, height) > 8) {
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
      std::printf("%lld %d\n", static_cast<long long>(ms.count()), pid);
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::printf("timeout %d\n", pid);
  return 0;
}
