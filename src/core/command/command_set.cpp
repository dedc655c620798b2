#include "core/command/command_set.h"

#include "core/command/call_access.h"

#include <cmath>
#include <stdexcept>

namespace quor {
namespace {

bool has_non_finite_number(const Json& value) {
  if (value.is_number_float()) return !std::isfinite(value.get<double>());
  if (value.is_structured())
    for (const Json& item : value)
      if (has_non_finite_number(item)) return true;
  return false;
}

// The command runs marked with its declared access, which decides the store's connection. A
// figure that overflowed (a sum of amounts stored before amounts were bounded) would reach the
// page as null, which reads as 0; the command refuses instead, so the page says so.
std::function<Answer(const Invocation&)> run_as_declared(
    Access access, std::function<Answer(const Invocation&)> run) {
  return [access, run = std::move(run)](const Invocation& call) -> Answer {
    Answer answer = [&] {
      CallAccessScope scope(access);
      return run(call);
    }();
    if (const Json* json = std::get_if<Json>(&answer)) require_finite_answer(*json);
    return answer;
  };
}

}  // namespace

void require_finite_answer(const Json& answer) {
  if (has_non_finite_number(answer)) throw CommandError(kFigureTooLarge);
}

CommandSet& CommandSet::add(Command command) {
  command.run = run_as_declared(command.access, std::move(command.run));
  std::string key = command.name;
  if (!commands_.emplace(key, std::move(command)).second)
    throw std::logic_error("command " + name_ + "|" + key + " registered twice");
  return *this;
}

CommandSet& CommandSet::add(std::string name, Access access,
                            std::function<Answer(const Invocation&)> run) {
  return add(Command{std::move(name), access, std::move(run)});
}

const Command* CommandSet::find(const std::string& command) const {
  auto it = commands_.find(command);
  return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandSet::names() const {
  std::vector<std::string> out;
  for (const auto& [name, command] : commands_) out.push_back(name);
  return out;
}

void CommandRegistry::add(CommandSet set) {
  std::string key = set.name();
  if (!sets_.emplace(key, std::move(set)).second)
    throw std::logic_error("command set " + key + " registered twice");
}

const Command* CommandRegistry::find(const std::string& set, const std::string& command) const {
  const CommandSet* found = this->set(set);
  return found == nullptr ? nullptr : found->find(command);
}

const CommandSet* CommandRegistry::set(const std::string& name) const {
  auto it = sets_.find(name);
  return it == sets_.end() ? nullptr : &it->second;
}

}  // namespace quor
