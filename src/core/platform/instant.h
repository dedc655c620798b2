#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// A moment as milliseconds since 1970-01-01T00:00:00Z.
using InstantMs = std::int64_t;

// A clock of instants; the exchange-rate client reads one, and tests hand it a fake.
using InstantClock = std::function<InstantMs()>;

// The system's current time.
InstantMs system_now_ms();

// "YYYY-MM-DDTHH:MM:SS.mmmZ" in UTC.
std::string format_iso_instant(InstantMs instant);

// Reads ISO 8601 text as the pages' own date parser does: "YYYY-MM-DD" alone is midnight UTC;
// a date and time "YYYY-MM-DDTHH:MM[:SS[.fraction]]" is UTC with a trailing "Z", shifted by a
// trailing "+HH:MM" or "-HH:MM", and local time with no zone at all. nullopt for any other
// text and for a day or time that does not exist ("2025-02-30", "25:00").
std::optional<InstantMs> parse_iso_instant(std::string_view text);

}  // namespace quor
