/*
 * Drives the journal commands by name, through the JSON they take and answer, against a database
 * file in a temporary folder. The single test sends an incomplete save, then a complete one, and
 * reads the month groups back. Its later expectations (id 1, count 1) therefore also prove that
 * the refused save wrote no row.
 */
#include "core/journal/journal_page_commands.h"

#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class JournalPageCommands : public ::testing::Test {
 protected:
  // The order of these members matters: store asks dir for its path and set is built on store, so
  // each must outlive the one after it.
  testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  CommandSet set = journal_page_commands(store);

  Json call(const std::string& name, Json args = Json::object()) {
    return std::get<Json>(
        set.find(name)->run(Invocation{Args("plugin:journal|" + name, std::move(args)), {}, {}}));
  }
};

TEST_F(JournalPageCommands, ASaveAnswersItsCheckOrItsIdAndTheGroupsCarryTheEntries) {
  EXPECT_EQ(call("save_journal_entry", {{"title", "Plan"}, {"date", "2026-03-02"}}),
            Json::parse(R"({"checkMessage": "Write something in the notes.", "id": null})"));
  EXPECT_EQ(call("save_journal_entry", {{"title", "Plan"},
                                        {"content", "Line one\nLine two"},
                                        {"date", "2026-03-02"},
                                        {"reminderOn", true},
                                        {"reminderDate", "2026-03-09"}}),
            Json::parse(R"({"checkMessage": null, "id": 1})"));
  Json groups = call("journal_groups");
  ASSERT_EQ(groups.size(), 1u);
  Json entry = groups[0]["entries"][0];
  // The creation time depends on when the test runs, so it is taken out before the entry is
  // compared whole.
  entry.erase("created_at");
  EXPECT_EQ(groups[0]["month"], "2026-03");
  EXPECT_EQ(groups[0]["label"], "March 2026");
  EXPECT_EQ(groups[0]["count"], 1);
  EXPECT_EQ(entry, Json::parse(R"({"id": 1, "version": 1, "date": "2026-03-02", "title": "Plan",
    "content": "Line one\nLine two", "mood": null, "reminder_at": "2026-03-09T09:00:00",
    "reminder_enabled": 1})"));
}

}  // namespace
}  // namespace quor
