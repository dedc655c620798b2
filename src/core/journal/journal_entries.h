#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// The refusal of a write to an entry that is gone: the update and delete below throw it.
inline constexpr const char* kJournalEntryGone = "This entry no longer exists.";

struct JournalEntryFields {
  std::string date;
  std::string title;
  std::string content;
  std::optional<std::string> mood;
  std::optional<std::string> reminder_at;
  // 0 or 1 as the journal page passes and reads it, unlike the other flags, which are booleans.
  std::int64_t reminder_enabled = 0;
};

struct JournalEntry {
  std::int64_t id = 0;
  std::string date;
  std::string title;
  std::string content;
  std::optional<std::string> mood;
  std::optional<std::string> created_at;
  std::optional<std::string> reminder_at;
  std::int64_t reminder_enabled = 0;
};

// Latest date first; of one date, the last written first.
std::vector<JournalEntry> list_journal_entries(Connection& connection);
ExecuteResult create_journal_entry(Connection& connection, const JournalEntryFields& entry);
ExecuteResult update_journal_entry(Connection& connection, std::int64_t id,
                                   const JournalEntryFields& entry);
ExecuteResult delete_journal_entry(Connection& connection, std::int64_t id);

}  // namespace quor
