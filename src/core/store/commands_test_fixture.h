#pragma once

#include "core/command/command_set.h"
#include "core/store/database.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace quor::testing {

// Calls a command of `set` the way the dispatcher calls it.
inline Json call_command(const CommandSet& set, const std::string& name, Json args) {
  const Command* command = set.find(name);
  if (command == nullptr) throw std::logic_error("no command " + name);
  return std::get<Json>(
      command->run(Invocation{Args("plugin:" + set.name() + "|" + name, std::move(args)), {}, {}}));
}

// The "data" command set on a fresh database file, made of the areas' commands that `adders`
// add, called the way the dispatcher calls it.
template <auto... adders>
class DataCommandsTest : public ::testing::Test {
 protected:
  TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  CommandSet set = make_set();

  Json call(const std::string& name, Json args = Json::object()) {
    return call_command(set, name, std::move(args));
  }

  // The refusal text of a call that must fail, or "no refusal".
  std::string refusal(const std::string& name, Json args) {
    try {
      call(name, std::move(args));
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no refusal";
  }

 private:
  CommandSet make_set() {
    CommandSet made("data");
    (add(made, adders), ...);
    return made;
  }

  template <class Adder>
  void add(CommandSet& made, Adder adder) {
    if constexpr (std::is_invocable_v<Adder, CommandSet&>)
      adder(made);
    else
      adder(made, store);
  }
};

}  // namespace quor::testing
