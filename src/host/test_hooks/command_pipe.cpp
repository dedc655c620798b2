/*
 * A reader thread splits the input into lines and gives each non-empty one a thread that
 * dispatches it and writes its answer, so answers may come in another order than the lines. The
 * destructor wakes the reader through a pipe, then joins it and the calls.
 */
#include "host/test_hooks/command_pipe.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace quor {

CommandPipe::CommandPipe(Dispatcher& dispatcher, int input_fd, std::FILE* output)
    : dispatcher_(dispatcher), input_fd_(input_fd), output_(output) {
  if (::pipe(stop_) != 0) throw std::runtime_error("cannot create a pipe");
  reader_ = std::thread([this] { read_lines(); });
}

CommandPipe::~CommandPipe() {
  char byte = 0;
  [[maybe_unused]] ssize_t ignored = ::write(stop_[1], &byte, 1);
  reader_.join();
  std::vector<std::thread> calls;
  {
    std::lock_guard lock(mutex_);
    // The calls are joined outside the lock, since each takes mutex_ to write its answer and would
    // wait forever; the reader is already joined, so none can be added.
    calls.swap(calls_);
  }
  for (std::thread& call : calls) call.join();
  ::close(stop_[0]);
  ::close(stop_[1]);
}

void CommandPipe::read_lines() {
  std::string pending;
  for (;;) {
    pollfd watched[2] = {{input_fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Lines already written are still run when the stop comes at the same time.
    if (watched[0].revents == 0) return;
    char buffer[4096];
    ssize_t got = ::read(input_fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    // A read may end inside a line, so the rest waits in `pending` for its newline: "a {}\nb" runs
    // a and keeps b.
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!line.empty()) start_call(line);
    }
  }
}

void CommandPipe::start_call(const std::string& line) {
  size_t space = line.find(' ');
  std::string command = line.substr(0, space);
  // With no space the whole line is the command, called with an empty object.
  std::string body = space == std::string::npos ? "{}" : line.substr(space + 1);
  std::lock_guard lock(mutex_);
  calls_.emplace_back([this, command, body] {
    CallOutcome outcome = dispatcher_.dispatch(command, Caller{"main", true}, body,
                                               {{"content-type", "application/json"}});
    std::string answer = command + " " + std::to_string(outcome.status) + " " + outcome.body;
    std::lock_guard out_lock(mutex_);
    std::fprintf(output_, "%s\n", answer.c_str());
    std::fflush(output_);
  });
}

}  // namespace quor
