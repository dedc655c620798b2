/*
 * Keeps the user's own limits as one JSON text in the settings. Saving is strict and refuses a
 * typed field that is not an amount above 0; loading is lenient and treats what it cannot use as
 * no custom limit. The two limits are written together.
 */
#include "core/tfsa/tfsa_limits.h"
#include "core/money/money_text.h"

#include "core/command/bounded_json.h"
#include "core/entry/transaction_entry.h"
#include "core/platform/js_number.h"
#include "core/platform/unicode_text.h"
#include "core/store/settings.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace quor {
namespace {

constexpr const char* kSettingKey = "tfsa_limits";

// A number in quotes is a JSON string and counts as none. -5 is dropped too, but 0 is kept,
// although the form would refuse it.
std::optional<double> stored_limit(const nlohmann::json& limits, const char* field) {
  auto value = limits.find(field);
  if (value == limits.end() || !value->is_number()) return std::nullopt;
  double limit = value->get<double>();
  if (!std::isfinite(limit) || limit < 0) return std::nullopt;
  return limit;
}

// Writes 40000 as 40000, where the JSON library would print a double as 40000.0.
std::string number_or_null(const std::optional<double>& value) {
  return value ? js_number_text(*value) : "null";
}

// A blank field is none; anything else must read as an amount above 0.
bool read_limit_field(const std::string& text, std::optional<double>& limit) {
  if (trim_blanks(text).empty()) {
    limit = std::nullopt;
    return true;
  }
  // On failure limit has already been overwritten with none, so the caller has to stop rather than
  // store it.
  limit = parse_positive_amount(text);
  return limit.has_value();
}

}  // namespace

CustomTfsaLimits read_custom_tfsa_limits(const std::optional<std::string>& stored) {
  if (!stored) return {};
  nlohmann::json limits = parse_bounded_json<nlohmann::json>(*stored);
  // Turns away valid JSON of another shape, such as [1], before any field is looked up.
  if (!limits.is_object()) return {};
  return {stored_limit(limits, "annualLimit"), stored_limit(limits, "lifetimeLimit")};
}

CustomTfsaLimits load_custom_tfsa_limits(Connection& db) {
  return read_custom_tfsa_limits(get_setting(db, kSettingKey));
}

std::string custom_tfsa_limits_json(const CustomTfsaLimits& limits) {
  return "{\"annualLimit\":" + number_or_null(limits.annual) +
         ",\"lifetimeLimit\":" + number_or_null(limits.lifetime) + "}";
}

std::optional<std::string> save_tfsa_limits(Connection& db, const std::string& annual,
                                            const std::string& lifetime) {
  CustomTfsaLimits limits;
  // Both fields are read before the write, so a good annual limit is not saved beside a bad
  // lifetime one.
  if (!read_limit_field(annual, limits.annual)) return "Enter a valid annual limit";
  if (!read_limit_field(lifetime, limits.lifetime)) return "Enter a valid lifetime limit";
  // Replaces the whole setting: a field left blank clears the custom limit stored earlier.
  set_setting(db, kSettingKey, custom_tfsa_limits_json(limits));
  return std::nullopt;
}

}  // namespace quor
