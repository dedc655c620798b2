#pragma once

#include "core/command/args.h"

namespace quor {

// The `options` object of a call, read with the same refusal texts as the call's own
// arguments: empty when absent or null; throws "invalid args `options` ..." when it is not an
// object.
inline Args options_of(const Args& args) {
  Json options = args.optional<Json>("options").value_or(Json::object());
  if (!options.is_object())
    throw args.invalid("options", std::string("expected an object, found ") + options.type_name());
  return Args(args.command(), std::move(options));
}

}  // namespace quor
