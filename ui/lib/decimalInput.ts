// The input filter of money fields.

const digitsAndPoints = (text: string) => text.replace(/[^0-9.]/g, '');

// Keeps digits and points; when two or more points remain, drops the last of them. Run on
// every input event, this leaves at most one point in a field.
export function sanitizeDecimalText(text: string): string {
  const kept = digitsAndPoints(text);
  const last = kept.lastIndexOf('.');
  return kept.indexOf('.') === last ? kept : kept.slice(0, last) + kept.slice(last + 1);
}

// The input-event handler of a money field: rewrites the field's text in place, keeping the
// caret after the same character it followed. The page reads the field after it has run.
export function sanitizeDecimalInput(event: Event): void {
  const field = event.target as HTMLInputElement;
  const text = field.value;
  const clean = sanitizeDecimalText(text);
  if (clean === text) return;
  const caret = field.selectionStart;
  field.value = clean;
  // Number fields have no caret to restore.
  if (caret === null) return;
  const filtered = digitsAndPoints(text);
  const droppedPoint = filtered.length > clean.length ? filtered.lastIndexOf('.') : -1;
  const kept = digitsAndPoints(text.slice(0, caret)).length;
  const position = droppedPoint >= 0 && droppedPoint < kept ? kept - 1 : kept;
  field.setSelectionRange(position, position);
}
