#include "core/store/command_json.h"

#include "core/platform/clock.h"

#include <cmath>

namespace quor {

Json check_message_json(const std::optional<std::string>& message) {
  return {{"checkMessage", or_null(message)}};
}

Json sql_value_json(const SqlValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* blob = std::get_if<Blob>(&value)) return Json(*blob);
  return nullptr;
}

CivilDate today_arg(const Args& args) {
  return require_civil_date(args.optional<std::string>("today").value_or(today_string()), "Today");
}

std::int64_t id_arg(const Args& args) {
  return args.required<std::int64_t>("id");
}

bool flag_arg(const Args& args, std::string_view key, bool fallback) {
  if (!args.has(key)) return fallback;
  return args.optional<bool>(key).value_or(false);
}

std::optional<std::string> text_arg(const Args& args, std::string_view key,
                                    std::string_view fallback) {
  if (!args.has(key)) return std::string(fallback);
  return args.optional<std::string>(key);
}

std::vector<std::int64_t> id_list_arg(const Args& args, std::string_view key) {
  Json list = args.required<Json>(key);
  if (!list.is_array()) throw args.invalid(key, "expected a list of ids");
  std::vector<std::int64_t> ids;
  for (const Json& item : list) {
    bool whole = item.is_number_integer() ||
                 (item.is_number_float() && std::trunc(item.get<double>()) == item.get<double>() &&
                  std::fabs(item.get<double>()) < 9.0e15);
    if (!whole) throw args.invalid(key, "expected a list of ids");
    ids.push_back(item.get<std::int64_t>());
  }
  return ids;
}

std::vector<std::int64_t> ids_arg(const Args& args) {
  return id_list_arg(args, "ids");
}

PinnedArg pinned_arg(const Args& args) {
  return {args.required<std::int64_t>("id"), args.required<bool>("pinned")};
}

std::vector<std::string> name_list_arg(const Args& args, std::string_view key) {
  auto list = args.optional<Json>(key);
  std::vector<std::string> names;
  if (!list) return names;
  if (!list->is_array()) throw args.invalid(key, "expected a list of names");
  for (const Json& item : *list) {
    if (!item.is_string() && !item.is_null()) throw args.invalid(key, "expected a list of names");
    names.push_back(item.is_string() ? item.get<std::string>() : std::string());
  }
  return names;
}

}  // namespace quor
