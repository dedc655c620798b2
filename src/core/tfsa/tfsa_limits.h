#pragma once

#include "core/sqlite/connection.h"

#include <optional>
#include <string>

namespace quor {

// The limits the user set in place of the tax tables' (setting "tfsa_limits"); none means the
// table's limit.
struct CustomTfsaLimits {
  std::optional<double> annual;
  std::optional<double> lifetime;

  friend bool operator==(const CustomTfsaLimits&, const CustomTfsaLimits&) = default;
};

// The stored setting read leniently: a missing setting, text that is not JSON, a missing field
// or a value that is not a finite number of at least 0 each count as none. 0 stays a limit.
CustomTfsaLimits read_custom_tfsa_limits(const std::optional<std::string>& stored);
CustomTfsaLimits load_custom_tfsa_limits(Connection& db);

// The setting's text: compact {"annualLimit":…,"lifetimeLimit":…}, null for none.
std::string custom_tfsa_limits_json(const CustomTfsaLimits& limits);

// Stores the two fields as typed, a blank one as none. Answers the first failing check,
// "Enter a valid annual limit" then "Enter a valid lifetime limit" (a number above 0 is
// needed), writing nothing; nullopt once written.
std::optional<std::string> save_tfsa_limits(Connection& db, const std::string& annual,
                                            const std::string& lifetime);

}  // namespace quor
