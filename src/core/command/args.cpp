/*
 * Looks up call arguments by key and words the refusals that the header's templates throw.
 */
#include "core/command/args.h"

#include <cmath>

namespace quor {

Args::Args(std::string command, Json object)
    : command_(std::move(command)), object_(std::move(object)) {
  // A call without arguments arrives as null and is read as an empty object.
  if (object_.is_null()) object_ = Json::object();
}

const Json* Args::find(std::string_view key) const {
  // Arguments that are an array or a plain value hold no keys, so a required key is reported as
  // missing.
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

bool Args::has(std::string_view key) const {
  return find(key) != nullptr;
}

bool Args::is_null(std::string_view key) const {
  const Json* value = find(key);
  return value != nullptr && value->is_null();
}

CommandError Args::missing(std::string_view key) const {
  return CommandError("command " + command_ + " missing required key " + std::string(key));
}

CommandError Args::invalid(std::string_view key, std::string_view problem) const {
  return CommandError("invalid args `" + std::string(key) + "` for command `" + command_ +
                      "`: " + std::string(problem));
}

bool Args::is_whole(const Json& value) {
  double number = value.get<double>();
  // 3.0 passes and 3.5 does not. Infinity equals its own truncation, so it needs the separate
  // test.
  return std::isfinite(number) && std::trunc(number) == number;
}

std::string Args::kind(const Json& value) {
  return value.type_name();
}

}  // namespace quor
