// Day counting on business dates ("YYYY-MM-DD", local calendar).

const DAY_MS = 86_400_000;

// Midnight UTC of a calendar date, or NaN for a day that does not exist.
function calendarDay(year: number, month: number, day: number): number {
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day);
  const exists = date.getUTCFullYear() === year && date.getUTCMonth() === month - 1;
  return exists && date.getUTCDate() === day ? date.getTime() : NaN;
}

// Whole days from today's local date to `date`: 0 today, 1 tomorrow, -1 yesterday, whatever
// the time of day. Both are counted as calendar days, so a daylight-saving change between
// them neither adds nor loses a day. A text that is not a date (an impossible one such as
// 2025-02-31 included) gives NaN, which every comparison treats as false. `now` is the
// current instant; tests fix it.
export function daysUntil(date: string, now: Date = new Date()): number {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date);
  if (!match) return NaN;
  const target = calendarDay(Number(match[1]), Number(match[2]), Number(match[3]));
  const today = calendarDay(now.getFullYear(), now.getMonth() + 1, now.getDate());
  return (target - today) / DAY_MS;
}

// The start of a business date in the local calendar, for daysUntil's `now` when "today" is
// the core's clock (which QUOR_TODAY can fix) rather than the page's.
export function localMidnight(date: string): Date {
  return new Date(`${date}T00:00:00`);
}

// A business date as "15 Mar" (day and short month in the user's locale), for figures that
// name a day; a text that is not a date that exists comes back unchanged.
export function formatShortDate(date: string): string {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date);
  if (!match || Number.isNaN(calendarDay(Number(match[1]), Number(match[2]), Number(match[3]))))
    return date;
  return localMidnight(date).toLocaleDateString(undefined, { day: 'numeric', month: 'short' });
}
