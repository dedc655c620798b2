#pragma once

#include <atomic>

namespace quor {

// Full screen of window "main". May be used from any thread; a refusal is thrown with its
// text ("window not found" when the window does not exist).
class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual bool is_fullscreen() = 0;
  // True covers the monitor without frame or panels; false restores the earlier placement.
  virtual void set_fullscreen(bool fullscreen) = 0;
};

// The loopback mode's stand-in for the window it does not show: it remembers the last
// full-screen request, so pages that toggle full screen behave as in the window.
class RememberedWindow final : public WindowControl {
 public:
  bool is_fullscreen() override { return fullscreen_; }
  void set_fullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }

 private:
  std::atomic<bool> fullscreen_ = false;
};

}  // namespace quor
