#pragma once

#include "host/dispatch/dispatcher.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quor {

// Lets a test script drive the window under --test-hooks, where the web view's own page cannot
// be scripted: each line read from `input_fd`, "<command> <JSON arguments>", is dispatched as a
// call of window "main"'s page on a thread of its own (so a call that waits for a dialog holds
// up no other), and "<command> <status> <body>" is written to `output` when it is answered.
class CommandPipe {
 public:
  CommandPipe(Dispatcher& dispatcher, int input_fd, std::FILE* output);
  // Stops reading once the input has nothing more ready, and waits for the calls still running.
  ~CommandPipe();
  CommandPipe(const CommandPipe&) = delete;
  CommandPipe& operator=(const CommandPipe&) = delete;

 private:
  void read_lines();
  void start_call(const std::string& line);

  Dispatcher& dispatcher_;
  int input_fd_;
  std::FILE* output_;
  int stop_[2] = {-1, -1};
  std::mutex mutex_;
  std::vector<std::thread> calls_;  // guarded by mutex_
  std::thread reader_;
};

}  // namespace quor
