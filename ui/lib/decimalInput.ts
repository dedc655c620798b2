// The input filter of money fields. It reads nothing: it keeps the characters the core's reading
// of a typed amount needs (digits, points and commas; see moneyText.ts) and drops the rest,
// spaces included, so "R 25 000,00" becomes "25000,00". A point after the first is dropped as
// it is typed ("1.2.3" becomes "1.23"): a second point can only be a slip, while commas stay for
// the decimal-comma reading to read. A minus stays: no field takes a sign, and a minus dropped
// here would turn "-5" into a 5 that the core then saves; kept, it reaches the core, which
// reads the text as no number and refuses it with the field's own message.

const kept = /[0-9.,\-\u2212]/;

export function sanitizeDecimalText(text: string): string {
  let point = false;
  return [...text]
    .filter((character) => {
      if (character !== '.') return kept.test(character);
      if (point) return false;
      point = true;
      return true;
    })
    .join('');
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
  const position = sanitizeDecimalText(text.slice(0, caret)).length;
  field.setSelectionRange(position, position);
}
