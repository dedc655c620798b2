// The journal page over the loopback mode: writing, editing and deleting an entry with a
// reminder, the month groups and what a failed write leaves. Today is fixed by the core's
// clock; whether a reminder is past is judged against the real time, so the reminders here lie
// far in the past or the future.
import { after, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor, text, toast } from './harness.mjs';

const TODAY = '2026-03-31';
let browser;
let quor;

before(async () => {
  browser = await launchBrowser();
  quor = await startQuor({ env: { QUOR_TODAY: TODAY } });
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function journal(command, args = {}) {
  const { status, body } = await quor.call(`plugin:journal|${command}`, args);
  assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
  return body;
}

beforeEach(async () => {
  for (const group of await journal('journal_groups'))
    for (const { id, version } of group.entries)
      await quor.call('plugin:data|delete_journal_entry', { id, version });
});

async function openJournal() {
  const page = await browser.newPage();
  await page.goto(`${quor.base}journal?token=${quor.token}`);
  await page.locator('.journal-empty, .journal-month').first().waitFor();
  return page;
}

test('an entry with a reminder is written, edited and deleted', async () => {
  const page = await openJournal();
  await page.getByText('No journal entries yet').waitFor();

  await page.getByRole('button', { name: 'New Entry' }).click();
  const form = page.getByRole('dialog', { name: 'New Journal Entry' });
  // A new entry starts on the core's local today.
  assert.equal(await form.getByLabel('Date', { exact: true }).inputValue(), TODAY);
  await form.getByLabel('Notes').fill('Cut the gym contract.\nSaves R450 a month.');
  await form.getByRole('button', { name: 'Add Entry' }).click();
  await form.getByText('Give this entry a title.').waitFor();
  await form.getByLabel('Title').fill('Budget review');
  await form.getByRole('switch', { name: 'Set a reminder' }).click();
  await form.getByLabel('Reminder date').fill('2099-04-15');
  await form.getByRole('button', { name: 'Add Entry' }).click();
  await toast(page, 'Entry added').waitFor();
  assert.equal(await form.count(), 0);

  const month = page.getByRole('region', { name: 'March 2026' });
  assert.equal(await text(month.locator('.journal-count')), '1 entry');
  const entry = month.locator('.journal-entry');
  assert.equal(await text(entry.locator('.journal-entry-date')), 'Tue, Mar 31');
  const badge = entry.locator('.journal-reminder-badge');
  assert.equal(await text(badge), 'Reminder: Wed, Apr 15 at 9:00 AM');
  assert.equal(
    await entry.locator('.journal-entry-content').innerText(),
    'Cut the gym contract.\nSaves R450 a month.',
  );

  await entry.hover();
  await entry.getByRole('button', { name: 'Edit entry' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit Entry' });
  assert.equal(await edit.getByLabel('Reminder date').inputValue(), '2099-04-15');
  assert.equal(await edit.getByLabel('Reminder time').inputValue(), '09:00');
  await edit.getByLabel('Title').fill('Budget review, March');
  await edit.getByLabel('Reminder time').fill('14:30');
  await edit.getByRole('button', { name: 'Save Changes' }).click();
  await toast(page, 'Entry updated').waitFor();
  assert.equal(await text(entry.locator('.journal-entry-title')), 'Budget review, March');
  assert.equal(await text(badge), 'Reminder: Wed, Apr 15 at 2:30 PM');

  await entry.hover();
  await entry.getByRole('button', { name: 'Delete entry' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete entry?' });
  assert.equal(
    await text(confirm.locator('p')),
    'This will permanently remove "Budget review, March". This can\'t be undone.',
  );
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await toast(page, 'Entry deleted').waitFor();
  await page.getByText('No journal entries yet').waitFor();
  await page.close();
});

test('months run latest first, and a reminder gone by says so', async () => {
  const reminder = { reminderOn: true, reminderDate: '2001-01-01', reminderTime: '07:05' };
  const entry = { content: 'Notes', ...reminder };
  await journal('save_journal_entry', { ...entry, title: 'Older of the day', date: '2026-03-31' });
  await journal('save_journal_entry', { ...entry, title: 'Later of the day', date: '2026-03-31' });
  await journal('save_journal_entry', { title: 'April', content: 'Notes', date: '2026-04-01' });
  const page = await openJournal();
  const months = page.locator('.journal-month');
  assert.deepEqual(await months.locator('h2').allTextContents(), ['April 2026', 'March 2026']);
  const counts = await months.locator('.journal-count').allTextContents();
  assert.deepEqual(counts, ['1 entry', '2 entries']);
  assert.deepEqual(await months.nth(1).locator('.journal-entry-title').allTextContents(), [
    'Later of the day',
    'Older of the day',
  ]);
  assert.equal(
    await text(months.nth(1).locator('.journal-reminder-badge').first()),
    'Reminder: Mon, Jan 1 at 7:05 AM (past)',
  );
  assert.equal(await months.nth(0).locator('.journal-reminder-badge').count(), 0);
  await page.close();
});

test('a save of an entry deleted meanwhile closes the dialog and says so', async () => {
  const { id } = await journal('save_journal_entry', {
    title: 'Gone soon',
    content: 'Notes',
    date: '2026-03-02',
  });
  const page = await openJournal();
  const entry = page.locator('.journal-entry');
  await entry.hover();
  await entry.getByRole('button', { name: 'Edit entry' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit Entry' });
  await edit.getByLabel('Title').fill('Typed before the entry went');
  await quor.call('plugin:data|delete_journal_entry', { id, version: 1 });
  await edit.getByRole('button', { name: 'Save Changes' }).click();
  await toast(page, "Couldn't save: This entry no longer exists.").waitFor();
  await edit.waitFor({ state: 'detached' });
  await page.getByText('No journal entries yet').waitFor();
  await page.close();
});

// Ten months of daily notes: the latest month is drawn with the page, the older ones, whose
// headers and counts show from the start, as the page is scrolled to them.
test('a long journal draws the months near the view, the others as they are reached', async () => {
  const days = [];
  for (let month = 1; month <= 10; month += 1)
    for (let day = 1; day <= 28; day += 1)
      days.push(`2025-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`);
  for (let i = 0; i < days.length; i += 40)
    await Promise.all(
      days.slice(i, i + 40).map((date) =>
        quor.call('plugin:data|create_journal_entry', {
          date,
          title: `Note of ${date}`,
          content: 'Moved the change to savings.\nChecked the budget.',
        }),
      ),
    );
  const page = await browser.newPage({ viewport: { width: 1280, height: 700 } });
  await page.goto(`${quor.base}journal?token=${quor.token}`);
  await page.locator('.journal-entry').first().waitFor();
  const months = page.locator('.journal-month');
  assert.equal(await months.count(), 10);
  assert.deepEqual(
    await months.locator('.journal-count').allTextContents(),
    Array(10).fill('28 entries'),
  );
  assert.equal(await page.locator('.journal-entry').count(), 28);
  await page.mouse.move(640, 400);
  const oldest = page.getByText('Note of 2025-01-01', { exact: true });
  for (let tries = 0; tries < 100 && (await oldest.count()) === 0; tries += 1) {
    await page.mouse.wheel(0, 3000);
    await page.waitForTimeout(30);
  }
  assert.equal(await oldest.count(), 1);
  await page.close();
});
