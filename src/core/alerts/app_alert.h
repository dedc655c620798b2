#pragma once

#include <string>
#include <string_view>

namespace quor {

enum class AlertSeverity { warning, info };

// One notification. `key` identifies it for dismissal; most keys end with the month or with
// the date the alert is about, so a dismissed alert comes back when that changes.
struct AppAlert {
  std::string key;
  AlertSeverity severity = AlertSeverity::info;
  std::string title;
  std::string detail;
  std::string href;

  friend bool operator==(const AppAlert&, const AppAlert&) = default;
};

// "warning" or "info".
std::string_view severity_text(AlertSeverity severity);

}  // namespace quor
