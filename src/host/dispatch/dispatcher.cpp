#include "host/dispatch/dispatcher.h"

#include "core/command/bounded_json.h"
#include "core/sqlite/database_error.h"
#include "host/dispatch/heap.h"

#include <thread>

namespace quor {
namespace {

bool is_raw_body(const std::map<std::string, std::string>& headers) {
  auto type = headers.find("content-type");
  return type != headers.end() && type->second.rfind("application/octet-stream", 0) == 0;
}

CallOutcome to_outcome(Answer answer) {
  if (auto* bytes = std::get_if<Bytes>(&answer))
    return {200, "application/octet-stream", std::string(bytes->begin(), bytes->end())};
  return {200, "application/json",
          std::get<Json>(answer).dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace

CallOutcome refusal(std::string text) {
  return {400, "text/plain; charset=utf-8", std::move(text)};
}

Dispatcher::Dispatcher(const PermissionTable& permissions, const CommandRegistry& registry)
    : permissions_(permissions), registry_(registry) {}

CallOutcome Dispatcher::dispatch(const std::string& command, const Caller& caller, std::string body,
                                 std::map<std::string, std::string> headers) {
  if (!begin_call()) return refusal("QUOR is closing");
  CallOutcome outcome = checked_run(command, caller, std::move(body), std::move(headers));
  end_call();
  return outcome;
}

void Dispatcher::dispatch_detached(std::string command, Caller caller, std::string body,
                                   std::map<std::string, std::string> headers,
                                   std::function<void(CallOutcome)> done) {
  if (!begin_call()) return done(refusal("QUOR is closing"));
  std::thread([this, command = std::move(command), caller = std::move(caller),
               body = std::move(body), headers = std::move(headers),
               done = std::move(done)]() mutable {
    done(checked_run(command, caller, std::move(body), std::move(headers)));
    end_call();
  }).detach();
}

bool Dispatcher::begin_call() {
  std::lock_guard lock(mutex_);
  if (closing_) return false;
  ++running_;
  return true;
}

// The last thing a call does with the dispatcher: once the count is back at 0 it may be gone.
void Dispatcher::end_call() {
  std::lock_guard lock(mutex_);
  if (--running_ == 0) idle_.notify_all();
}

CallOutcome Dispatcher::checked_run(const std::string& command, const Caller& caller,
                                    std::string body, std::map<std::string, std::string> headers) {
  if (!permissions_.allows(caller.window_label, caller.from_app_origin, command))
    return refusal("Command " + command + " not allowed by ACL");
  CallOutcome outcome = run(command, std::move(body), std::move(headers));
  // The answer's JSON tree is gone by now; only its text is still held.
  release_heap_after_answer(outcome.body.size());
  return outcome;
}

CallOutcome Dispatcher::run(const std::string& command, std::string body,
                            std::map<std::string, std::string> headers) {
  const Command* found = nullptr;
  std::string set;
  if (command.rfind("plugin:", 0) == 0) {
    std::string name = command.substr(7);
    size_t bar = name.find('|');
    if (bar != std::string::npos) {
      set = name.substr(0, bar);
      found = registry_.find(set, name.substr(bar + 1));
    }
  }
  if (found == nullptr) return refusal("Command " + command + " not found");

  try {
    Invocation invocation{Args(command, Json::object()), {}, std::move(headers)};
    if (is_raw_body(invocation.headers) || found->reads_body) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
      invocation.body.assign(bytes, bytes + body.size());
    } else if (!body.empty()) {
      // Refused before anything is built from it: a copy of a value nested this deep would
      // overflow the stack.
      if (nested_deeper_than(body, kMaxJsonDepth)) return refusal(body_too_deep(command).what());
      Json parsed = Json::parse(body, nullptr, false);
      // An array is the one other shape a call may send: the file-writing commands accept
      // their bytes as a JSON array of byte values. For every other command it has no keys.
      if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_null() || parsed.is_array()))
        return refusal(body_not_arguments(command).what());
      invocation.args = Args(command, std::move(parsed));
    }
    return to_outcome(found->run(invocation));
  } catch (const DatabaseError& e) {
    // The sql set's callers write SQL and read SQLite's words; every other set answers a user.
    if (set == "sql") return refusal(e.what());
    return refusal(plain_database_failure(e, found->access == Access::write));
  } catch (const std::exception& e) {
    return refusal(e.what());
  } catch (...) {
    return refusal("Command " + command + " failed");
  }
}

void Dispatcher::close_and_wait() {
  std::unique_lock lock(mutex_);
  closing_ = true;
  idle_.wait(lock, [this] { return running_ == 0; });
}

}  // namespace quor
