/*
 * Converts between ISO 8601 text and milliseconds since 1970-01-01 UTC. Parsing goes left to right
 * over date, T, time and zone suffix, with one position that the helpers move forward and
 * read_zone takes as the start of the suffix. Text with a time but no suffix goes through mktime
 * and depends on the process's time zone; the rest is arithmetic on the day number. Formatting
 * splits off whole days and writes the remainder as a UTC time.
 */
#include "core/platform/instant.h"

#include "core/platform/civil_date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace quor {
namespace {

constexpr InstantMs kMsPerMinute = 60'000;
constexpr InstantMs kMsPerDay = 86'400'000;

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t count) {
  // Too short a text leaves the position alone, but a wrong character leaves it partway, so a
  // caller must give up on nullopt and not try again from there.
  if (text.size() < at + count) return std::nullopt;
  int value = 0;
  for (std::size_t end = at + count; at < end; ++at) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    value = value * 10 + (text[at] - '0');
  }
  return value;
}

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// "HH:MM[:SS[.fraction]]" from `at`; fractions beyond milliseconds are cut off.
std::optional<TimeOfDay> read_time(std::string_view text, std::size_t& at) {
  TimeOfDay time;
  auto hour = digits(text, at, 2);
  if (!hour || at >= text.size() || text[at++] != ':') return std::nullopt;
  auto minute = digits(text, at, 2);
  if (!minute || *hour > 23 || *minute > 59) return std::nullopt;
  time.hour = *hour;
  time.minute = *minute;
  if (at < text.size() && text[at] == ':') {
    auto second = digits(text, ++at, 2);
    if (!second || *second > 59) return std::nullopt;
    time.second = *second;
    if (at < text.size() && text[at] == '.') {
      std::size_t first = ++at;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
      if (at == first) return std::nullopt;
      // Padding makes the digits count as thousandths: ".5" becomes "500", and ".123456" is cut to
      // "123".
      std::string fraction(text.substr(first, std::min<std::size_t>(at - first, 3)));
      fraction.resize(3, '0');
      time.millisecond = std::stoi(fraction);
    }
  }
  return time;
}

// Where the time of day is counted from: local time, or UTC shifted by an offset.
struct Zone {
  bool local = false;
  int offset_minutes = 0;
};

// The suffix from `at` to the end: nothing (local time), "Z", or "+HH:MM" / "-HH:MM"; nullopt
// for anything else.
std::optional<Zone> read_zone(std::string_view text, std::size_t at) {
  // read_time stops at the first character it does not take, so trailing text such as the x in
  // "10:30x" arrives here and is refused.
  if (at == text.size()) return Zone{.local = true};
  if (text.substr(at) == "Z") return Zone{};
  if (text.size() != at + 6 || (text[at] != '+' && text[at] != '-') || text[at + 3] != ':')
    return std::nullopt;
  int sign = text[at] == '-' ? -1 : 1;
  std::size_t pos = at + 1;
  auto hours = digits(text, pos, 2);
  // Steps over the colon, already checked above. If the hours were bad the position is off, but
  // digits checks its bounds and the test below refuses the text.
  ++pos;
  auto minutes = digits(text, pos, 2);
  if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  // The sign covers hours and minutes together: "-05:30" gives -330.
  return Zone{.offset_minutes = sign * (*hours * 60 + *minutes)};
}

std::optional<InstantMs> local_instant(const CivilDate& date, const TimeOfDay& time) {
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  // A negative value lets mktime work out whether daylight-saving time applies on that date.
  local.tm_isdst = -1;
  std::time_t seconds = std::mktime(&local);
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  return static_cast<InstantMs>(seconds) * 1000 + time.millisecond;
}

}  // namespace

InstantMs system_now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string format_iso_instant(InstantMs instant) {
  // Rounds down, so times before 1970 keep a non-negative remainder: instant -1 gives day -1 and
  // rest 86399999, written 1969-12-31T23:59:59.999Z.
  InstantMs days = instant / kMsPerDay - (instant % kMsPerDay < 0 ? 1 : 0);
  InstantMs rest = instant - days * kMsPerDay;
  CivilDate date = date_from_day_number(days);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year, date.month,
                date.day, static_cast<int>(rest / 3'600'000), static_cast<int>(rest / 60'000 % 60),
                static_cast<int>(rest / 1000 % 60), static_cast<int>(rest % 1000));
  return text;
}

std::optional<InstantMs> parse_iso_instant(std::string_view text) {
  // substr shortens itself for a text under ten characters, and parse_civil_date then refuses it,
  // so the indexing below stays in range.
  std::optional<CivilDate> date = parse_civil_date(text.substr(0, 10));
  if (!date) return std::nullopt;
  InstantMs midnight = day_number(*date) * kMsPerDay;
  // A bare date is midnight UTC, unlike a date and time without a suffix; JavaScript's Date.parse
  // draws the same line.
  if (text.size() == 10) return midnight;
  std::size_t at = 10;
  if (text[at++] != 'T') return std::nullopt;
  std::optional<TimeOfDay> time = read_time(text, at);
  if (!time) return std::nullopt;
  std::optional<Zone> zone = read_zone(text, at);
  if (!zone) return std::nullopt;
  if (zone->local) return local_instant(*date, *time);
  InstantMs clock =
      ((time->hour * 60 + time->minute) * 60 + time->second) * InstantMs{1000} + time->millisecond;
  // The offset is subtracted to get back to UTC: 00:30 at +02:00 is 30 - 120 = -90 minutes from
  // midnight, 22:30 the day before.
  return midnight + clock - zone->offset_minutes * kMsPerMinute;
}

}  // namespace quor
