// Types text into whatever has the keyboard focus on the X screen, with synthetic key events
// (XTEST, as a user's keyboard would arrive), and measures when each keystroke shows in a
// region of the screen: the time from the key press until the region's pixels change, i.e.
// until the program has handled the key and painted its effect.
//
// Usage: typing_probe <x> <y> <width> <height> <text> settled
//        typing_probe <x> <y> <width> <height> <text> paced <delay-ms>
//
// settled: each key is pressed once the region has been still for 100 ms; prints one latency
//          per key ("key <n> <ms>") and "median <ms> p95 <ms> max <ms>".
// paced:   the keys are pressed every <delay-ms> whatever the screen shows, as a quick typist
//          would; prints "lag <ms>": from the last key press until the region is still again.
// The region's caret must not blink (gtk-cursor-blink=false), or its blinking counts as paint.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

struct Area {
  int x, y, width, height;
};

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A fingerprint of the region's pixels; 0 when the screen cannot be read.
std::uint64_t fingerprint(Display* display, const Area& r) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), r.x, r.y, r.width, r.height,
                            AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  std::uint64_t hash = 1469598103934665603ull;
  for (int row = 0; row < r.height; ++row)
    for (int column = 0; column < r.width; ++column)
      hash = (hash ^ XGetPixel(image, column, row)) * 1099511628211ull;
  XDestroyImage(image);
  return hash;
}

// Waits until the region has not changed for `quiet_ms`; answers its fingerprint then.
std::uint64_t wait_still(Display* display, const Area& r, double quiet_ms) {
  std::uint64_t seen = fingerprint(display, r);
  auto since = Clock::now();
  while (ms_since(since) < quiet_ms) {
    std::this_thread::sleep_for(std::chrono::microseconds(250));
    std::uint64_t now = fingerprint(display, r);
    if (now != seen) {
      seen = now;
      since = Clock::now();
    }
  }
  return seen;
}

void press(Display* display, char character) {
  KeySym symbol = character == ' ' ? XK_space : static_cast<KeySym>(character);
  KeyCode code = XKeysymToKeycode(display, symbol);
  bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
  KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
  XFlush(display);
}

double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  std::size_t index =
      static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

int settled(Display* display, const Area& region, const std::string& text) {
  std::vector<double> latencies;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint64_t before = wait_still(display, region, 100);
    auto pressed = Clock::now();
    press(display, text[i]);
    double latency = -1;
    while (ms_since(pressed) < 2000) {
      if (fingerprint(display, region) != before) {
        latency = ms_since(pressed);
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (latency < 0) {
      std::printf("key %zu never showed\n", i + 1);
      return 1;
    }
    std::printf("key %zu %.1f\n", i + 1, latency);
    latencies.push_back(latency);
  }
  std::printf("median %.1f p95 %.1f max %.1f\n", percentile(latencies, 0.5),
              percentile(latencies, 0.95), percentile(latencies, 1.0));
  return 0;
}

int paced(Display* display, const Area& region, const std::string& text, double delay_ms) {
  wait_still(display, region, 100);
  auto start = Clock::now();
  for (std::size_t i = 0; i < text.size(); ++i) {
    while (ms_since(start) < delay_ms * static_cast<double>(i))
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    press(display, text[i]);
  }
  auto last_key = Clock::now();
  std::uint64_t seen = fingerprint(display, region);
  auto last_change = last_key;
  while (std::chrono::duration<double, std::milli>(Clock::now() - last_change).count() < 500) {
    std::this_thread::sleep_for(std::chrono::microseconds(250));
    std::uint64_t now = fingerprint(display, region);
    if (now != seen) {
      seen = now;
      last_change = Clock::now();
    }
  }
  std::printf("lag %.1f\n",
              std::chrono::duration<double, std::milli>(last_change - last_key).count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: typing_probe x y width height text settled|paced [delay-ms]\n");
    return 2;
  }
  Area region{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
  std::string text = argv[5], mode = argv[6];
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "typing_probe: no display\n");
    return 2;
  }
  if (mode == "settled") return settled(display.get(), region, text);
  if (mode == "paced" && argc >= 8) return paced(display.get(), region, text, std::atof(argv[7]));
  std::fprintf(stderr, "typing_probe: unknown mode %s\n", mode.c_str());
  return 2;
}
