#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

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
  std::int64_t version = 1;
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
// The update and delete act on the entry as its page showed it (record_versions.h).
ExecuteResult update_journal_entry(Connection& connection, const ShownRecord& shown,
                                   const JournalEntryFields& entry);
ExecuteResult delete_journal_entry(Connection& connection, const ShownRecord& shown);

}  // namespace quor
