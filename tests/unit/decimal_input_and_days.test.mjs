// The pages' money-input filter and day counter; Vite loads the modules as the build would.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// A zone with daylight saving, so that a 23- or 25-hour day lies between some of the dates.
process.env.TZ = 'America/New_York';

const ui = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');
const { runnerImport } = await import(
  pathToFileURL(path.join(ui, 'node_modules/vite/dist/node/index.js')).href
);
const load = async (file) =>
  (await runnerImport(path.join(ui, file), { configFile: false, root: ui, logLevel: 'silent' }))
    .module;
const { sanitizeDecimalInput, sanitizeDecimalText } = await load('lib/decimalInput.ts');
const { daysUntil, formatShortDate } = await load('lib/days.ts');

// The filter reads nothing: the core reads what it keeps (src/core/money/money_text.h), so it
// keeps every digit and comma, the first point and a minus as typed and drops the rest, spaces
// included: a minus dropped would turn "-80" into an 80 the core saves instead of refusing.
test('the money filter keeps digits, commas, the first point and a minus', () => {
  const cases = [
    ['R 1,250.50', '1,250.50'],
    ['R 25 000,00', '25000,00'],
    ['25\u00a0000,00', '25000,00'],
    ['1.234,56', '1.234,56'],
    ['12.5.', '12.5'],
    ['1.2.3', '1.23'],
    ['12.5.3', '12.53'],
    ['123.4.5', '123.45'],
    ['12a-3.4.5', '12-3.45'],
    ['..5', '.5'],
    ['1,2.3,4.5', '1,2.3,45'],
    ['1a2b.3c', '12.3'],
    ['.', '.'],
    ['abc', ''],
    ['', ''],
    ['-80', '-80'],
    ['\u221280', '\u221280'],
    ['+80', '80'],
    ['１２', ''],
  ];
  for (const [typed, kept] of cases) assert.equal(sanitizeDecimalText(typed), kept, typed);
});

function field(value, caret) {
  return {
    value,
    selectionStart: caret,
    caretSetTo: null,
    setSelectionRange(start, end) {
      assert.equal(start, end);
      this.caretSetTo = start;
    },
  };
}

test('the money filter rewrites the field and keeps the caret after the same character', () => {
  const cases = [
    // [text after the keystroke, caret, text after the filter, caret after the filter]
    ['12a3', 3, '123', 2],
    ['25 000,', 7, '25000,', 6],
    ['R50', 3, '50', 2],
    ['1 2', 1, '12', 1],
    ['1.2.3', 5, '1.23', 4],
    ['12.5.', 5, '12.5', 4],
    ['1.25.', 2, '1.25', 2],
  ];
  for (const [typed, caret, kept, caretAfter] of cases) {
    const target = field(typed, caret);
    sanitizeDecimalInput({ target });
    assert.deepEqual([target.value, target.caretSetTo], [kept, caretAfter], typed);
  }

  const unchanged = field('1.234,5', 2);
  sanitizeDecimalInput({ target: unchanged });
  assert.deepEqual([unchanged.value, unchanged.caretSetTo], ['1.234,5', null]);

  // A number field has no caret; its text is still filtered.
  const numberField = field('1 2', null);
  sanitizeDecimalInput({ target: numberField });
  assert.deepEqual([numberField.value, numberField.caretSetTo], ['12', null]);
});

test('days are counted between local calendar dates, whatever the time of day', () => {
  const at = (text) => new Date(text);
  const cases = [
    // [now (local time), date, days]
    ['2026-05-10T00:00:00', '2026-05-10', 0],
    ['2026-05-10T23:59:59.999', '2026-05-10', 0],
    ['2026-05-10T23:59:00', '2026-05-11', 1],
    ['2026-05-10T00:00:01', '2026-05-09', -1],
    ['2026-05-10T12:00:00', '2026-04-10', -30],
    ['2026-12-31T23:59:00', '2027-01-01', 1],
    ['2028-02-28T08:00:00', '2028-03-01', 2],
    // Clocks go back on 1 November 2026 here: 49 hours, still two days.
    ['2026-10-31T12:00:00', '2026-11-02', 2],
    // Clocks go forward on 8 March 2026: 47 hours, still two days.
    ['2026-03-07T00:00:00', '2026-03-09', 2],
    ['2026-11-02T00:00:00', '2026-10-31', -2],
  ];
  for (const [now, date, days] of cases) {
    assert.equal(daysUntil(date, at(now)), days, `${now} → ${date}`);
  }
});

test('a text that is not a date counts no days', () => {
  const now = new Date('2026-05-10T12:00:00');
  const notDates = ['', 'soon', '2026-5-1', '2026-02-30', '2026-13-01', '2026-00-10', '2026-05-10T00:00'];
  for (const text of notDates) {
    const days = daysUntil(text, now);
    assert.ok(Number.isNaN(days), text);
    assert.equal(days <= 3, false, text);
  }
});

test('without a given instant the count starts from now', () => {
  const now = new Date();
  const pad = (n) => String(n).padStart(2, '0');
  const today = `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
  // The day can turn between the two readings of the clock; the count is then -1.
  assert.ok([0, -1].includes(daysUntil(today)));
});

test('a short date names the calendar day, and what is no date comes back as it was', () => {
  const short = { day: 'numeric', month: 'short' };
  // Midnight at the start of a daylight-saving day still names that day, never the one before.
  for (const date of ['2026-03-08', '2026-11-01', '2025-12-31']) {
    const noon = new Date(`${date}T12:00:00`);
    assert.equal(formatShortDate(date), noon.toLocaleDateString(undefined, short), date);
  }
  for (const text of ['', 'soon', '2026-02-30', '2026-5-1'])
    assert.equal(formatShortDate(text), text, text);
});
