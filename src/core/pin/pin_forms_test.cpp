/*
 * Plays a table of form commands through the command set against one temporary database and
 * compares the message of each answer. The steps share that database, so their order matters: the
 * third sets 1234, the seventh changes it to 9876, and the later ones rely on it.
 */
#include "core/pin/pin_forms.h"

#include "core/pin/pin_commands.h"
#include "core/pin/pin_service.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// The Security card's forms in the order a user meets their messages: each check only speaks
// once the ones before it pass, and nothing is written until all of them do.
TEST(PinForms, AnswerTheFirstFailingCheck) {
  // Declared before the store, whose path lambda refers to it, so the folder outlives the store.
  testing::TempDir dir;
  DataStore store{[&dir] { return dir.path() / "ploverbook.db"; }};
  CommandSet set = pin_commands(store);
  // Runs a command by name and unwraps its message; null means the form succeeded.
  auto check = [&set](const std::string& name, Json args) {
    return std::get<Json>(
               set.find(name)->run(Invocation{Args("plugin:pin|" + name, std::move(args)), {}, {}}))
        .at("checkMessage");
  };
  // The first two refused changes also carry a wrong current PIN, which proves that the checks of
  // the new PIN come first.
  const struct {
    const char* command;
    Json args;
    Json message;
  } steps[] = {
      {"set_pin_form", {{"newPin", "123"}, {"confirmPin", "123"}}, "PIN must be at least 4 digits"},
      {"set_pin_form", {{"newPin", "1234"}, {"confirmPin", "1235"}}, "PINs do not match"},
      {"set_pin_form", {{"newPin", "1234"}, {"confirmPin", "1234"}}, nullptr},
      {"change_pin_form",
       {{"currentPin", "0000"}, {"newPin", "987"}, {"confirmPin", "987"}},
       "New PIN must be at least 4 digits"},
      {"change_pin_form",
       {{"currentPin", "0000"}, {"newPin", "9876"}, {"confirmPin", "9875"}},
       "New PINs do not match"},
      {"change_pin_form",
       {{"currentPin", "0000"}, {"newPin", "9876"}, {"confirmPin", "9876"}},
       "Current PIN is incorrect"},
      {"change_pin_form",
       {{"currentPin", "1234"}, {"newPin", "9876"}, {"confirmPin", "9876"}},
       nullptr},
      {"remove_pin_form", {{"currentPin", ""}}, "Incorrect PIN"},
      {"remove_pin_form", {{"currentPin", "1234"}}, "Incorrect PIN"},
  };
  for (const auto& step : steps)
    EXPECT_EQ(check(step.command, step.args), step.message) << step.command << step.args;
  // The two refused removals must have left the changed PIN in place.
  const bool changed_to_9876 =
      store.database().read([](Connection& db) { return verify_pin(db, "9876"); });
  EXPECT_TRUE(changed_to_9876);
  EXPECT_EQ(check("remove_pin_form", {{"currentPin", "9876"}}), nullptr);
  EXPECT_FALSE(store.database().read([](Connection& db) { return is_pin_set(db); }));
}

}  // namespace
}  // namespace quor
