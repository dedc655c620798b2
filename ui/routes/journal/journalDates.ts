// How the journal writes its dates: American English, as the entries' cards show them.

// Built once: each toLocaleDateString call builds a formatter of its own, and a journal of ten
// years asks for 3 650 dates.
const DAY = new Intl.DateTimeFormat('en-US', { weekday: 'short', month: 'short', day: 'numeric' });
const TIME = new Intl.DateTimeFormat('en-US', { hour: 'numeric', minute: '2-digit' });

// "Mon, Mar 2" for a date or a local date and time.
function dayText(date: Date): string {
  return DAY.format(date);
}

// "9:00 AM"; some ICU versions put a narrow no-break space before AM, which reads the same but
// is not the text the page promises.
function timeText(date: Date): string {
  return TIME.format(date).replace(/\s/g, ' ');
}

// An entry's date ("YYYY-MM-DD", a local calendar day).
export function formatEntryDate(date: string): string {
  return dayText(new Date(`${date}T00:00:00`));
}

// A reminder ("YYYY-MM-DDTHH:MM:SS", local time): "Mon, Mar 2 at 9:00 AM", with " (past)" once
// that moment is before `now`; empty for none.
export function formatReminder(reminderAt: string | null, now: Date = new Date()): string {
  if (!reminderAt) return '';
  const at = new Date(reminderAt);
  const text = `${dayText(at)} at ${timeText(at)}`;
  return at.getTime() < now.getTime() ? `${text} (past)` : text;
}
