/*
 * Uses pthreads directly to choose the stack size, and passes the result or a failure flag back
 * through a `Job` in the caller's frame.
 */
#include "host/dispatch/context_thread.h"

#include <pthread.h>

#include <optional>
#include <stdexcept>

namespace quor {
namespace {

constexpr size_t kContextStack = 8 * 1024 * 1024;

struct Job {
  std::optional<config::ApplicationRecord> record;
  bool failed = false;
};

void* build(void* data) {
  auto* job = static_cast<Job*>(data);
  // An exception leaving the thread's start function would end the process, so it is reduced to a
  // flag.
  try {
    job->record = config::build_context();
  } catch (...) {
    job->failed = true;
  }
  return nullptr;
}

}  // namespace

config::ApplicationRecord create_context_on_thread() {
  Job job;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_t thread;
  bool started = pthread_attr_setstacksize(&attributes, kContextStack) == 0 &&
                 pthread_create(&thread, &attributes, build, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) throw std::runtime_error("unable to create thread with 8MiB stack");
  pthread_setname_np(thread, "quor-context");
  // `build` writes into the local `job`, so the thread must finish before `job` is read or
  // destroyed.
  pthread_join(thread, nullptr);
  if (job.failed || !job.record)
    throw std::runtime_error("the generated context panicked during creation");
  return std::move(*job.record);
}

}  // namespace quor
