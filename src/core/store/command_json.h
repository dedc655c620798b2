#pragma once

// Shared pieces of the areas' command files: reading arguments the way the pages pass
// them, and writing optional values.
#include "core/command/args.h"
#include "core/platform/civil_date.h"
#include "core/sqlite/json_values.h"
#include "core/store/record_versions.h"
#include "core/store/store_command.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

template <class T>
Json or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json sql_value_json(const SqlValue& value);

// The answer of a form's save: {checkMessage}, null once written, else the failing check's text.
Json check_message_json(const std::optional<std::string>& message);

// Records as a JSON list, each written by `convert`.
template <class Record, class Convert>
Json list_json(const std::vector<Record>& records, Convert convert) {
  Json list = Json::array();
  for (const Record& record : records) list.push_back(convert(record));
  return list;
}

// The argument "today" ("YYYY-MM-DD"), or the core clock's today when it is left out or null;
// throws "Today must be a date written YYYY-MM-DD, not ..." for any other text.
CivilDate today_arg(const Args& args);

// Ids, read the one way every command reads them: a whole number from 1 to kLargestId
// (column_rules.h), never a fraction cut to a whole one nor a text; anything else is refused as
// "invalid args `<key>` for command `<command>`: expected an id (a whole number from 1 to
// 9007199254740991), found <value>".

// The argument "id", which most commands take.
std::int64_t id_arg(const Args& args);
// The id under `key`; the optional form reads an absent key or a null as none.
std::int64_t id_in(const Args& args, std::string_view key);
std::optional<std::int64_t> optional_id_in(const Args& args, std::string_view key);
// An id inside a list or record of the arguments under `key` (a preset's split, a distribution's
// row), refused as above; json_id is nullopt where the reader refuses.
std::int64_t id_within(const Args& args, std::string_view key, const Json& value);
std::optional<std::int64_t> json_id(const Json& value);
// The same test of a number as read: an integer, or a number with a fraction.
std::optional<std::int64_t> whole_id(std::int64_t number);
std::optional<std::int64_t> whole_id(double number);

// The record a write acts on as its page showed it: {"id", "version"} at the top of the
// arguments, or the same pair inside each item of a list under `key`. A version is read as an
// id is, a whole number from 1 to kLargestId.
ShownRecord shown_arg(const Args& args);
std::vector<ShownRecord> shown_list_arg(const Args& args, std::string_view key);
// A form's save that writes a new record or edits a shown one: none when "id" is left out or
// null, else the id with its "version", which is then required.
std::optional<ShownRecord> optional_shown_arg(const Args& args);
// {"id", "version"}: a record as a write left it, for its page to show.
Json shown_json(const ShownRecord& shown);
// The version under `key`, shown beside an id under another key.
std::int64_t version_in(const Args& args, std::string_view key);

// A flag argument: `fallback` when left out, false for an explicit null.
bool flag_arg(const Args& args, std::string_view key, bool fallback);

// A text argument whose default is a text: `fallback` when left out, none for an explicit null.
std::optional<std::string> text_arg(const Args& args, std::string_view key,
                                    std::string_view fallback);

// A list of ids; refused unless every item is an id.
std::vector<std::int64_t> id_list_arg(const Args& args, std::string_view key);

// The argument "ids" of the commands that reorder a list.
std::vector<std::int64_t> ids_arg(const Args& args);

// A list of names, empty when left out or null. A null item reads as an empty name, which the
// list rules skip, so a page may pass a column's values as they are.
std::vector<std::string> name_list_arg(const Args& args, std::string_view key);

// A store command split in two: `read` takes the arguments into a value before the store is
// touched (so bad arguments are refused first), `run` does the work with it.
template <class Read, class Run>
Command read_then_run(DataStore& store, std::string name, Access access, Read read, Run run) {
  return store_command(
      store, std::move(name), access,
      [read = std::move(read), run = std::move(run)](const Args& args) -> StoreWork {
        return [input = read(args), run](Connection& connection) -> Json {
          return run(connection, input);
        };
      });
}

// A store command without arguments.
template <class Run>
Command run_on_store(DataStore& store, std::string name, Access access, Run run) {
  return store_command(store, std::move(name), access,
                       [run = std::move(run)](const Args&) -> StoreWork {
                         return [run](Connection& connection) -> Json { return run(connection); };
                       });
}

}  // namespace quor
