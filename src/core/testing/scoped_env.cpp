/*
 * Swaps an environment variable in the constructor and puts the old state back in the destructor;
 * the time zone variant also calls tzset after both changes so that the C library rereads TZ.
 */
#include "core/testing/scoped_env.h"

#include <cstdlib>
#include <ctime>

namespace quor::testing {

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) previous_ = old;
  if (value)
    setenv(name_.c_str(), value->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (previous_)
    setenv(name_.c_str(), previous_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
  env_.emplace("TZ", zone);
  tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
  // Reset by hand: left to itself, env_ would be destroyed after this body, and tzset would still
  // read the temporary zone.
  env_.reset();
  tzset();
}

}  // namespace quor::testing
