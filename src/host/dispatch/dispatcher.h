#pragma once

#include "core/command/command_set.h"
#include "host/dispatch/permissions.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace quor {

// Who is calling: the window's label and whether the page comes from the program's own origin.
struct Caller {
  std::string window_label;
  bool from_app_origin = false;
};

// The answer to a page call: 200 with JSON or raw bytes, 400 with the plain refusal text.
struct CallOutcome {
  int status = 200;
  std::string content_type;
  std::string body;
};

// Checks and runs page calls in a fixed order: the permission table, then the command's
// existence, then its arguments, then the command itself. Calls may come from several threads
// at once. Once closing has begun, new calls are refused and close_and_wait() returns when the
// running ones have finished.
class Dispatcher {
 public:
  Dispatcher(const PermissionTable& permissions, const CommandRegistry& registry);

  // Runs the call to completion on the calling thread. `body` is the JSON arguments, or for a
  // raw-body call (content type application/octet-stream) the bytes themselves.
  CallOutcome dispatch(const std::string& command, const Caller& caller, std::string body,
                       std::map<std::string, std::string> headers);

  // Runs the call on a thread of its own and hands the outcome to `done` on that thread. The
  // call counts as running from the moment it is taken, so close_and_wait() also waits for a
  // call whose thread has not started yet.
  void dispatch_detached(std::string command, Caller caller, std::string body,
                         std::map<std::string, std::string> headers,
                         std::function<void(CallOutcome)> done);

  void close_and_wait();

 private:
  bool begin_call();
  void end_call();
  CallOutcome checked_run(const std::string& command, const Caller& caller, std::string body,
                          std::map<std::string, std::string> headers);
  CallOutcome run(const std::string& command, std::string body,
                  std::map<std::string, std::string> headers);

  const PermissionTable& permissions_;
  const CommandRegistry& registry_;
  std::mutex mutex_;
  std::condition_variable idle_;
  int running_ = 0;
  bool closing_ = false;
};

CallOutcome refusal(std::string text);

}  // namespace quor
