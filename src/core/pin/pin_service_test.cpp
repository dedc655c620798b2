/*
 * Tests the PIN service directly on a temporary database, then once more through its commands. The
 * fixture gives each test a fresh schema and reads the two stored keys back, so tests can compare
 * what is stored as well as what is returned. Triggers that refuse writes of the salt stand in for
 * a failure halfway through a change.
 */
#include "core/pin/pin_service.h"

#include "core/database/bootstrap.h"
#include "core/pin/pin_commands.h"
#include "core/sqlite/query.h"
#include "core/store/settings.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>

namespace quor {
namespace {

class PinTest : public ::testing::Test {
 protected:
  // Must stay above `db`: members are built in order, and the database opens inside this folder.
  testing::TempDir dir;
  Connection db{dir.path() / "ploverbook.db"};

  void SetUp() override { bootstrap_schema(db); }

  std::optional<std::string> hash() { return get_setting(db, "pin_hash"); }
  std::optional<std::string> salt() { return get_setting(db, "pin_salt"); }

  // Makes every write of the salt fail, as a full disk or a crash between the two writes would.
  void fail_salt_writes() {
    // All three events are refused, so setting, changing and removing a PIN each fail at the salt.
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
      // SQLite offers a DELETE trigger only the old row and an INSERT trigger only the new one.
      const std::string row = std::string(event) == "DELETE" ? "old" : "new";
      // ABORT undoes just the failing statement. The hash written before it is still pending, so
      // only the rollback of the whole transaction restores it.
      execute(db, std::string("CREATE TRIGGER refuse_salt_") + event + " BEFORE " + event +
                      " ON settings WHEN " + row +
                      ".key = 'pin_salt' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
  }
};

// A backup carries the two keys as text: another installation must compute the same hash.
TEST_F(PinTest, TheHashIsSha256OfTheSaltFollowedByThePin) {
  // A fixed pair, so a changed order, separator or letter case fails here; tests that hash and
  // verify with the same code would not notice.
  EXPECT_EQ(hash_pin("1234", "00112233445566778899aabbccddeeff"),
            "f377124b2c2ffeb096001d94cb0e3df86fbe20ad9981335bc624b960d4d80924");
  EXPECT_TRUE(std::regex_match(new_pin_salt(), std::regex("[0-9a-f]{32}")));
}

TEST_F(PinTest, WithoutAPinNothingVerifies) {
  EXPECT_FALSE(is_pin_set(db));
  EXPECT_FALSE(verify_pin(db, "1234"));
  EXPECT_FALSE(verify_pin(db, ""));
  // A hash without its salt (a hand-edited database) verifies nothing either.
  set_setting(db, "pin_hash", hash_pin("1234", ""));
  // is_pin_set looks at the hash alone, so the two functions differ in this state.
  EXPECT_TRUE(is_pin_set(db));
  EXPECT_FALSE(verify_pin(db, "1234"));
  set_setting(db, "pin_hash", "");
  EXPECT_FALSE(is_pin_set(db));
}

TEST_F(PinTest, SettingTheSamePinTwiceDrawsANewSaltAndBothVerify) {
  set_pin(db, "2468");
  // Copies of the values, since the next set_pin overwrites both.
  const auto first = std::make_pair(*hash(), *salt());
  EXPECT_TRUE(verify_pin(db, "2468"));
  set_pin(db, "2468");
  EXPECT_NE(*salt(), first.second);
  EXPECT_NE(*hash(), first.first);
  EXPECT_EQ(*hash(), hash_pin("2468", *salt()));
  EXPECT_TRUE(verify_pin(db, "2468"));
  // One digit more and one less: neither an extension nor a prefix of the PIN may verify.
  EXPECT_FALSE(verify_pin(db, "24680"));
  EXPECT_FALSE(verify_pin(db, "246"));
}

TEST_F(PinTest, AWrongPinChangesAndRemovesNothing) {
  set_pin(db, "2468");
  const auto before = std::make_pair(hash(), salt());
  // 9999 is well formed, so the false comes from the wrong old PIN alone.
  EXPECT_FALSE(change_pin(db, "1357", "9999"));
  EXPECT_FALSE(remove_pin(db, ""));
  EXPECT_EQ(std::make_pair(hash(), salt()), before);

  EXPECT_TRUE(change_pin(db, "2468", "13579"));
  EXPECT_FALSE(verify_pin(db, "2468"));
  EXPECT_TRUE(verify_pin(db, "13579"));
  EXPECT_TRUE(remove_pin(db, "13579"));
  EXPECT_FALSE(hash().has_value());
  EXPECT_FALSE(salt().has_value());
  EXPECT_FALSE(is_pin_set(db));
}

// Hash and salt belong together: a hash stored without its salt could never be verified and
// would lock the user out for good.
TEST_F(PinTest, AFailureBetweenHashAndSaltLeavesTheOldPin) {
  set_pin(db, "2468");
  const auto before = std::make_pair(hash(), salt());
  // Comes after the first set_pin, whose own salt the triggers would refuse.
  fail_salt_writes();
  EXPECT_THROW(set_pin(db, "1111"), std::exception);
  EXPECT_THROW(change_pin(db, "2468", "1111"), std::exception);
  EXPECT_THROW(remove_pin(db, "2468"), std::exception);
  // Equal hash and salt show that each of the three failures was rolled back in full.
  EXPECT_EQ(std::make_pair(hash(), salt()), before);
  EXPECT_TRUE(verify_pin(db, "2468"));
}

TEST_F(PinTest, OnlyPinsThatTheLockScreenCanTakeAreStored) {
  // Empty, too short, too long, with a letter, in full-width digits (12 bytes in UTF-8) and with a
  // leading space.
  for (const char* pin : {"", "123", "123456789", "12a4", "１２３４", " 1234"}) {
    try {
      set_pin(db, pin);
      ADD_FAILURE() << "stored \"" << pin << "\"";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "PIN must be 4 to 8 digits");
    }
  }
  EXPECT_FALSE(is_pin_set(db));
  set_pin(db, "0000");
  // The old PIN is right here, so the refusal comes from set_pin inside change_pin's transaction,
  // and 0000 must survive it.
  EXPECT_THROW(change_pin(db, "0000", "12"), std::invalid_argument);
  EXPECT_TRUE(verify_pin(db, "0000"));
  // Eight digits is the upper limit, as the four of 0000 are the lower.
  set_pin(db, "12345678");
  EXPECT_TRUE(verify_pin(db, "12345678"));
}

TEST(PinCommands, AnswerTheServiceWithCamelCaseArguments) {
  testing::TempDir dir;
  DataStore store{[&dir] { return dir.path() / "ploverbook.db"; }};
  CommandSet set = pin_commands(store);
  // Arguments default to an empty object for commands that take none.
  auto call = [&set](const std::string& name, Json args = Json::object()) {
    return std::get<Json>(
        set.find(name)->run(Invocation{Args("plugin:pin|" + name, std::move(args)), {}, {}}));
  };
  EXPECT_EQ(call("is_pin_set"), false);
  EXPECT_EQ(call("set_pin", {{"pin", "4321"}}), nullptr);
  EXPECT_EQ(call("is_pin_set"), true);
  EXPECT_EQ(call("verify_pin", {{"pin", "4321"}}), true);
  EXPECT_EQ(call("change_pin", {{"oldPin", "1111"}, {"newPin", "5555"}}), false);
  EXPECT_EQ(call("change_pin", {{"oldPin", "4321"}, {"newPin", "5555"}}), true);
  // 4321 has just been replaced, so it no longer removes anything.
  EXPECT_EQ(call("remove_pin", {{"pin", "4321"}}), false);
  EXPECT_EQ(call("remove_pin", {{"pin", "5555"}}), true);
  EXPECT_EQ(call("is_pin_set"), false);
  // Declared access has to match what the work does: set_pin writes, verify_pin only reads.
  EXPECT_EQ(set.find("set_pin")->access, Access::write);
  EXPECT_EQ(set.find("verify_pin")->access, Access::read);
}

}  // namespace
}  // namespace quor
