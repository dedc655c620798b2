#pragma once

#include "core/data/data_commands.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quor::testing {

// The "data" command set on a fresh database file, called the way the dispatcher calls it.
class DataCommandsTest : public ::testing::Test {
 protected:
  TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  CommandSet set = data_commands(store);

  Json call(const std::string& name, Json args = Json::object()) {
    const Command* command = set.find(name);
    if (command == nullptr) throw std::logic_error("no command " + name);
    return std::get<Json>(
        command->run(Invocation{Args("plugin:data|" + name, std::move(args)), {}, {}}));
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
};

}  // namespace quor::testing
