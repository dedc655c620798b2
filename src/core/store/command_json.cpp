/*
 * Turns the JSON arguments of commands into ids, versions, flags, texts and lists, and turns
 * stored values back into JSON. Ids and versions share one path: a wrapper fetches the value under
 * its key, json_id picks the reading by JSON type, and whole_id applies the range. json_id and
 * whole_id answer nullopt for a bad value, while the readers built on them throw an error naming
 * the key. Lists are read whole or not at all, as the first bad item throws.
 */
#include "core/store/command_json.h"

#include "core/platform/clock.h"
#include "core/store/column_rules.h"

#include <cmath>

namespace quor {

Json check_message_json(const std::optional<std::string>& message) {
  return {{"checkMessage", or_null(message)}};
}

// Whole numbers and reals are tried separately, so a stored integer stays an integer in the JSON.
// A value holding none of the four types becomes null.
Json sql_value_json(const SqlValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* blob = std::get_if<Blob>(&value)) return Json(*blob);
  return nullptr;
}

CivilDate today_arg(const Args& args) {
  // The clock's own text goes through the same check as a text from the page.
  return require_civil_date(args.optional<std::string>("today").value_or(today_string()), "Today");
}

namespace {

// A value as the refusal quotes it: its JSON, cut after 60 characters.
std::string shown(const Json& value) {
  // The third argument escapes non-ASCII characters, so the cut at 60 bytes cannot split a UTF-8
  // sequence. The replace handler stops invalid UTF-8 from throwing here and hiding the refusal
  // being built.
  std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
  return text.size() > 60 ? text.substr(0, 60) + "…" : text;
}

// Builds the error without throwing it; the callers throw.
CommandError not_a(const char* what, const Args& args, std::string_view key, const Json& value) {
  return args.invalid(key, std::string("expected ") + what + " (a whole number from 1 to " +
                               std::to_string(kLargestId) + "), found " + shown(value));
}

CommandError not_an_id(const Args& args, std::string_view key, const Json& value) {
  return not_a("an id", args, key, value);
}

std::int64_t version_within(const Args& args, std::string_view key, const Json& value) {
  if (std::optional<std::int64_t> version = json_id(value)) return *version;
  throw not_a("a version", args, key, value);
}

}  // namespace

std::optional<std::int64_t> whole_id(std::int64_t number) {
  return number >= 1 && number <= kLargestId ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> whole_id(double number) {
  // The range must be tested before the cast, which is undefined for a number that int64 cannot
  // hold. 7.0 gives 7, while 2.5 fails the trunc test and 9007199254740992.0 is one above
  // kLargestId.
  if (!std::isfinite(number) || std::trunc(number) != number || number < 1 ||
      number > static_cast<double>(kLargestId))
    return std::nullopt;
  return static_cast<std::int64_t>(number);
}

std::optional<std::int64_t> json_id(const Json& value) {
  // is_number_integer is true for unsigned numbers too, so both sorts arrive here.
  if (value.is_number_integer()) {
    // An unsigned number beyond int64 reads as a negative one; it is no id either way.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > kLargestId) return std::nullopt;
    return whole_id(value.get<std::int64_t>());
  }
  // A number written 7.0 arrives as a float and still reads as id 7. Texts, booleans and null are
  // no ids.
  if (!value.is_number_float()) return std::nullopt;
  return whole_id(value.get<double>());
}

std::int64_t id_arg(const Args& args) {
  return id_in(args, "id");
}

std::int64_t id_within(const Args& args, std::string_view key, const Json& value) {
  if (std::optional<std::int64_t> id = json_id(value)) return *id;
  throw not_an_id(args, key, value);
}

std::int64_t id_in(const Args& args, std::string_view key) {
  return id_within(args, key, args.required_json(key));
}

std::optional<std::int64_t> optional_id_in(const Args& args, std::string_view key) {
  // Only absence and null mean none. Any other bad value still throws in id_in, so it is not
  // mistaken for a missing id.
  if (!args.has(key) || args.is_null(key)) return std::nullopt;
  return id_in(args, key);
}

std::int64_t version_in(const Args& args, std::string_view key) {
  return version_within(args, key, args.required_json(key));
}

ShownRecord shown_arg(const Args& args) {
  // Braces evaluate left to right, so when both are bad the id is the one refused.
  return {id_arg(args), version_in(args, "version")};
}

Json shown_json(const ShownRecord& shown) {
  return {{"id", shown.id}, {"version", shown.version}};
}

std::optional<ShownRecord> optional_shown_arg(const Args& args) {
  // The version is read only once there is an id; without one, a version sent along is ignored.
  std::optional<std::int64_t> id = optional_id_in(args, "id");
  if (!id) return std::nullopt;
  return ShownRecord{*id, version_in(args, "version")};
}

std::vector<ShownRecord> shown_list_arg(const Args& args, std::string_view key) {
  const Json& list = args.required_json(key);
  if (!list.is_array())
    throw args.invalid(key, "expected a list of records shown, found " + shown(list));
  std::vector<ShownRecord> records;
  records.reserve(list.size());
  for (const Json& item : list) {
    // Both keys must be known to exist before the item is indexed below, since operator[] on a
    // const Json with a missing key is undefined.
    if (!item.is_object() || !item.contains("id") || !item.contains("version"))
      throw args.invalid(key, "expected {id, version}, found " + shown(item));
    records.push_back(
        {id_within(args, key, item["id"]), version_within(args, key, item["version"])});
  }
  return records;
}

bool flag_arg(const Args& args, std::string_view key, bool fallback) {
  // Absence is asked for first because null must differ from it: with a fallback of true, a
  // missing flag gives true and a null one false.
  if (!args.has(key)) return fallback;
  return args.optional<bool>(key).value_or(false);
}

std::optional<std::string> text_arg(const Args& args, std::string_view key,
                                    std::string_view fallback) {
  if (!args.has(key)) return std::string(fallback);
  return args.optional<std::string>(key);
}

std::vector<std::int64_t> id_list_arg(const Args& args, std::string_view key) {
  const Json& list = args.required_json(key);
  if (!list.is_array()) throw args.invalid(key, "expected a list of ids, found " + shown(list));
  std::vector<std::int64_t> ids;
  ids.reserve(list.size());
  for (const Json& item : list) ids.push_back(id_within(args, key, item));
  return ids;
}

std::vector<std::int64_t> ids_arg(const Args& args) {
  return id_list_arg(args, "ids");
}

std::vector<std::string> name_list_arg(const Args& args, std::string_view key) {
  auto list = args.optional<Json>(key);
  std::vector<std::string> names;
  if (!list) return names;
  if (!list->is_array()) throw args.invalid(key, "expected a list of names");
  for (const Json& item : *list) {
    if (!item.is_string() && !item.is_null()) throw args.invalid(key, "expected a list of names");
    // A null keeps its place as an empty name, so the result is as long as the list: ["a", null,
    // "b"] gives three names.
    names.push_back(item.is_string() ? item.get<std::string>() : std::string());
  }
  return names;
}

}  // namespace quor
