// The dashboard's recurring manager over the loopback mode with a fixed today: the rail's due
// badge, "Log now" posting once however fast it is pressed, the edit view and deleting.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor, text, toast } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2025-03-15' } });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function data(command, args = {}) {
  const { status, body } = await quor.call(`plugin:data|${command}`, args);
  assert.equal(status, 200, `${command}: ${typeof body === 'string' ? body : JSON.stringify(body)}`);
  return body;
}

const item = (description, nextDueDate, extra = {}) =>
  data('create_recurring', {
    description,
    amount: 850,
    type: 'expense',
    category: 'Utilities',
    accountId: 1,
    frequency: 'monthly',
    nextDueDate,
    autoConfirm: false,
    isBill: true,
    provider: 'City of Cape Town',
    ...extra,
  });


test('"Log now" posts the due item once and clears the badge', async () => {
  await item('city power', '2025-03-14');
  await item('gym', '2025-03-20', { isBill: false, provider: null });
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  const rail = page.getByRole('button', { name: 'Recurring' });
  await rail.locator('.rail-badge', { hasText: '1' }).waitFor();
  await rail.click();
  const manager = page.getByRole('dialog', { name: 'Recurring' });
  const power = manager.locator('.manager-row', { hasText: 'City Power' });
  assert.equal(
    await text(power.locator('.manager-detail')),
    'City of Cape Town · Utilities · monthly',
  );
  assert.equal(await text(power.locator('.manager-due')), 'Overdue by 1d');
  const gym = manager.locator('.manager-row', { hasText: 'Gym' });
  assert.equal(await text(gym.locator('.manager-due')), 'In 5 days');
  assert.equal(await gym.getByRole('button', { name: 'Log now' }).count(), 0);

  await power.getByRole('button', { name: 'Log now' }).dblclick();
  await toast(page, 'Logged').waitFor();
  await power.getByText('In 30 days').waitFor();
  // The rail's badge comes with the dashboard's own reload, which may answer after the list's.
  await rail.locator('.rail-badge').waitFor({ state: 'detached' });
  const posted = (await data('list_transactions')).filter((t) => t.description === 'city power');
  assert.deepEqual(
    posted.map((t) => [t.date, t.amount]),
    [['2025-03-14', -850]],
  );
  await page.close();
});

// Two windows show the same due bill: the second "Log now" is refused, not posted as the next
// cycle, and that window's list is read again.
test('"Log now" in a second window that still shows the cycle logged is refused', async () => {
  await item('rates bill', '2025-03-13');
  const open = async () => {
    const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
    await page.goto(quor.url);
    await page.getByRole('button', { name: 'Recurring' }).click();
    const row = page
      .getByRole('dialog', { name: 'Recurring' })
      .locator('.manager-row', { hasText: 'Rates Bill' });
    await row.getByRole('button', { name: 'Log now' }).waitFor();
    return { page, row };
  };
  const first = await open();
  const second = await open();
  await first.row.getByRole('button', { name: 'Log now' }).click();
  await toast(first.page, 'Logged').waitFor();
  await second.row.getByRole('button', { name: 'Log now' }).click();
  await toast(
    second.page,
    "Couldn't save: This recurring item was changed; the list is refreshed.",
  ).waitFor();
  await second.row.getByText('In 29 days').waitFor();
  assert.equal(await second.row.getByRole('button', { name: 'Log now' }).count(), 0);
  const posted = (await data('list_transactions')).filter((t) => t.description === 'rates bill');
  assert.deepEqual(
    posted.map((t) => t.date),
    ['2025-03-13'],
  );
  assert.equal((await data('list_recurring')).find((r) => r.description === 'rates bill')
    .next_due_date, '2025-04-13');
  await first.page.close();
  await second.page.close();
});

test('the edit view saves by the edit rules and a paused item is never due', async () => {
  const { lastInsertId: id } = await item('water', '2025-03-01');
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  await page.getByRole('button', { name: 'Recurring' }).click();
  const manager = page.getByRole('dialog', { name: 'Recurring' });
  const water = manager.locator('.manager-row', { hasText: 'Water' });
  await water.getByRole('switch', { name: 'Active' }).click();
  await water.getByRole('switch', { name: 'Paused' }).waitFor();
  assert.equal(await text(water.locator('.manager-due')), 'Paused');
  assert.equal(await water.getByRole('button', { name: 'Log now' }).count(), 0);

  await water.getByRole('button', { name: 'Edit' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit Recurring' });
  await edit.getByPlaceholder('Amount').fill('');
  await edit.getByRole('button', { name: 'Save Changes' }).click();
  assert.equal(await text(edit.getByRole('alert')), 'Enter an amount greater than 0.');
  await edit.getByPlaceholder('Amount').fill('120.50');
  // An income is never a bill: the switch goes, the provider is still saved.
  await edit.getByRole('button', { name: 'Income' }).click();
  assert.equal(await edit.getByRole('switch', { name: 'This is a bill' }).count(), 0);
  await edit.getByLabel('Frequency').selectOption('weekly');
  await edit.getByRole('button', { name: 'Save Changes' }).click();
  await toast(page, 'Recurring item updated').waitFor();
  await manager.locator('.manager-row', { hasText: 'Water' }).waitFor();
  const saved = (await data('list_recurring')).find((r) => r.id === id);
  assert.deepEqual(
    [saved.amount, saved.type, saved.frequency, saved.is_bill, saved.provider],
    [120.5, 'income', 'weekly', false, 'City of Cape Town'],
  );
  assert.deepEqual([saved.next_due_date, saved.active], ['2025-03-01', false]);

  const row = manager.locator('.manager-row', { hasText: 'Water' });
  await row.getByRole('button', { name: 'Delete' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete recurring item?' });
  assert.equal(
    await text(confirm.locator('p')),
    'This will stop "water" from recurring. Past logged transactions are not affected.',
  );
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await toast(page, 'Recurring item deleted').waitFor();
  assert.equal((await data('list_recurring')).some((r) => r.id === id), false);
  await page.close();
});
