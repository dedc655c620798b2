// The journal's reminder text: American English, and " (past)" judged against the moment it is
// drawn.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

process.env.TZ = 'Africa/Johannesburg';

const ui = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');
const { runnerImport } = await import(
  pathToFileURL(path.join(ui, 'node_modules/vite/dist/node/index.js')).href
);
const { formatEntryDate, formatReminder } = (
  await runnerImport(path.join(ui, 'routes/journal/journalDates.ts'), {
    configFile: false,
    root: ui,
    logLevel: 'silent',
  })
).module;

test('a reminder reads as a local day and time, past once its moment has gone', () => {
  const now = new Date('2026-03-02T10:00:00');
  const cases = [
    [null, ''],
    ['2026-03-02T09:00:00', 'Mon, Mar 2 at 9:00 AM (past)'],
    ['2026-03-02T10:00:00', 'Mon, Mar 2 at 10:00 AM'],
    ['2026-03-03T00:05:00', 'Tue, Mar 3 at 12:05 AM'],
    ['2026-03-02T23:30:00', 'Mon, Mar 2 at 11:30 PM'],
  ];
  for (const [reminder, shown] of cases)
    assert.equal(formatReminder(reminder, now), shown, reminder);
  assert.equal(formatEntryDate('2026-03-02'), 'Mon, Mar 2');
});
