#include "core/platform/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace quor {
namespace {

bool is_date_text(const char* text) {
  int year = 0, month = 0, day = 0;
  char tail = 0;
  return std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3 && month >= 1 &&
         month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

std::string today_string() {
  if (const char* fixed = std::getenv("QUOR_TODAY"); fixed && *fixed) {
    if (!is_date_text(fixed)) throw std::runtime_error("QUOR_TODAY must be YYYY-MM-DD");
    return std::string(fixed, 10);
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

std::string current_month_string() {
  return today_string().substr(0, 7);
}

}  // namespace quor
