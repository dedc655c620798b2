// A date typed as its digits: "20271231" is 2027/12/31. The window's date field keeps every
// digit in the part that has the focus and never moves on by itself (only "/" or an arrow moves
// it), so those eight digits made the year 0031 and left month and day unset. The first four
// digits of a run go to the field as they come (the year, when the run starts there); the
// fifth to the eighth are kept here, and the eighth makes the whole date, year, month and day in
// turn. Eight digits that are no date, or a run broken off after the year, leave the field
// marked as refused (`data-refused`, drawn in the negative colour) until it is typed into
// again. A run ends with any other key, a press, or the focus leaving the field.

const runs = new WeakMap<HTMLInputElement, string>();
const QUIET_KEYS = new Set(['Shift', 'Control', 'Alt', 'Meta', 'CapsLock', 'NumLock']);

const dateField = (target: EventTarget | null) =>
  target instanceof HTMLInputElement && target.type === 'date' ? target : null;

function isCalendarDate(text: string) {
  const [year, month, day] = text.split('-').map(Number);
  const date = new Date(Date.UTC(year, month - 1, day));
  return year >= 1 && date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 &&
    date.getUTCDate() === day;
}

function refuse(field: HTMLInputElement, refused: boolean) {
  field.toggleAttribute('data-refused', refused);
}

// The date written whole, and told to the page as typing would have.
function setDate(field: HTMLInputElement, date: string) {
  field.value = date;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  field.dispatchEvent(new Event('change', { bubbles: true }));
}

function onKeyDown(event: KeyboardEvent) {
  const field = dateField(event.target);
  if (!field || QUIET_KEYS.has(event.key)) return;
  if (!/^[0-9]$/.test(event.key) || event.ctrlKey || event.altKey || event.metaKey) {
    endRun(field);
    return;
  }
  const run = (runs.get(field) ?? '') + event.key;
  runs.set(field, run);
  refuse(field, false);
  if (run.length <= 4) return;
  event.preventDefault();
  if (run.length < 8) return;
  runs.delete(field);
  const date = `${run.slice(0, 4)}-${run.slice(4, 6)}-${run.slice(6, 8)}`;
  if (isCalendarDate(date)) setDate(field, date);
  else refuse(field, true);
}

function endRun(field: HTMLInputElement) {
  const run = runs.get(field);
  runs.delete(field);
  if (run !== undefined && run.length > 4) refuse(field, true);
}

const onFocusOut = (event: FocusEvent) => {
  const field = dateField(event.target);
  if (field) endRun(field);
};

const onPointerDown = (event: PointerEvent) => {
  const field = dateField(event.target);
  if (field) endRun(field);
};

export function listenForDateDigits() {
  document.addEventListener('keydown', onKeyDown);
  document.addEventListener('focusout', onFocusOut);
  document.addEventListener('pointerdown', onPointerDown, true);
  return () => {
    document.removeEventListener('keydown', onKeyDown);
    document.removeEventListener('focusout', onFocusOut);
    document.removeEventListener('pointerdown', onPointerDown, true);
  };
}
