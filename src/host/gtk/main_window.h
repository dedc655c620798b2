#pragma once

#include "core/command/args.h"

#include <gtk/gtk.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quor::gtk {

// Window "main" while it exists: nullptr before it is made and once it is destroyed. Main
// thread only.
GtkWindow* main_window();

// Makes `window` the one that main_window() answers until it is destroyed; from then on
// post_to_main refuses new work.
void adopt_main_window(GtkWindow* window);

// Destroys the windows that `owner` owns (its dialogs), each answering as cancelled. A modal
// dialog holds back the owner's own close request, so a close that must happen (the session
// ends) clears them first.
void close_owned_windows(GtkWindow* owner);

// Queues `work` for the main thread, in order; false once window "main" has closed.
bool post_to_main(std::function<void()> work);

// Runs, on the main thread after the event loop has stopped, the work posted before the window
// closed, so that no thread waits for it for ever.
void finish_posted_work();

// A value handed once from the main thread to a thread that waits for it.
template <class T>
class Reply {
 public:
  // The first answer counts; a later one (a dialog destroyed after it answered) is ignored.
  void set(T value) {
    finish([&] { value_ = std::move(value); });
  }
  void fail(std::string text) {
    finish([&] { error_ = std::move(text); });
  }

  // The value; throws CommandError with the failure text.
  T wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return value_.has_value() || error_.has_value(); });
    if (error_) throw CommandError(*error_);
    return std::move(*value_);
  }

 private:
  template <class Fill>
  void finish(Fill fill) {
    std::lock_guard lock(mutex_);
    if (value_ || error_) return;
    fill();
    done_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable done_;
  std::optional<T> value_;
  std::optional<std::string> error_;
};

// Runs `start` on the main thread and waits for the reply that it, or a signal handler it
// connects, gives; the event loop keeps running meanwhile. Refused with "window not found"
// when window "main" does not exist. Never call it on the main thread, which would wait for
// itself.
template <class T>
T wait_on_main(std::function<void(std::shared_ptr<Reply<T>>)> start) {
  auto reply = std::make_shared<Reply<T>>();
  bool posted = post_to_main([reply, start = std::move(start)] {
    if (main_window() == nullptr) return reply->fail("window not found");
    start(reply);
  });
  if (!posted) throw CommandError("window not found");
  return reply->wait();
}

}  // namespace quor::gtk
