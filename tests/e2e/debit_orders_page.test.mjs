// The debit-orders page over the loopback mode with a fixed today: an order added through the
// dialog, marked debited (a double click records one debit), edited and deleted; the dashboard's
// copy of the dialog; a failed read.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor, text, toast } from './harness.mjs';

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

const figure = (page, label) =>
  text(page.locator('.plan-cell', { hasText: label }).locator('.plan-figure'));

test('an order is added, marked debited once, edited and deleted', async () => {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url.replace('/?', '/debit-orders?'));
  await page.getByText('No debit orders yet').waitFor();
  assert.equal(await figure(page, 'Last Processed'), '—');

  await page.getByRole('button', { name: 'Add your first debit order' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Debit Order' });
  assert.equal(await dialog.getByRole('switch', { name: 'Toggle active' }).count(), 0);
  const checks = [
    ['', '', '1', 'Name is required'],
    ['Gym', '', '1', 'Enter an amount greater than 0'],
    ['Gym', '450', '1.5', 'Day of month must be between 1 and 31'],
    ['Gym', '450', '32', 'Day of month must be between 1 and 31'],
  ];
  for (const [name, amount, day, message] of checks) {
    await dialog.getByLabel('Name').fill(name);
    await dialog.getByLabel('Monthly Amount').fill(amount);
    await dialog.getByLabel('Day of Month (1-31)').fill(day);
    await dialog.getByRole('button', { name: 'Add Debit Order' }).click();
    await dialog.getByRole('alert').filter({ hasText: message }).waitFor();
  }
  await dialog.getByLabel('Day of Month (1-31)').fill('16');
  await dialog.getByLabel('Payee (optional)').fill('  Virgin Active ');
  await dialog.getByLabel('Category').selectOption('Entertainment');
  await dialog.getByRole('button', { name: 'Add Debit Order' }).click();
  await toast(page, 'Debit order added').waitFor();

  const row = page.locator('.debit-row', { hasText: 'Gym' });
  assert.equal(await text(row.locator('.debit-sub')), 'Virgin Active | Entertainment');
  assert.equal(await text(row.locator('.status-badge')), 'Due in 1 day');
  assert.equal(await text(row.locator('td').nth(4)), '16th');
  assert.equal(await figure(page, 'Total Monthly Debits'), await money(page, 450));
  assert.equal(await figure(page, 'Due This Month'), '1');

  await row.getByRole('button', { name: 'Expand details' }).click();
  const details = page.locator('.debit-details');
  assert.match(await text(details), /Debit Day16th of each monthNext Debit2025-03-16/);
  await details.getByRole('button', { name: 'Mark debited today' }).dblclick();
  await toast(page, 'Gym marked as debited').waitFor();
  await row.locator('.status-badge', { hasText: 'Debited' }).waitFor();
  const debits = (await data('list_transactions')).filter((t) => t.category === 'Entertainment');
  assert.deepEqual(
    debits.map((t) => [t.date, t.description, t.amount]),
    [['2025-03-15', 'Virgin Active', -450]],
  );
  assert.notEqual(await figure(page, 'Last Processed'), '—');

  await row.getByRole('button', { name: 'Edit' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit Debit Order' });
  await edit.getByRole('switch', { name: 'Toggle active' }).click();
  await edit.getByText('Temporarily stopped - excluded from totals and due counts').waitFor();
  await edit.getByRole('button', { name: 'Save Changes' }).click();
  await toast(page, 'Debit order updated').waitFor();
  await page.locator('.debit-row.is-paused', { hasText: 'Gym' }).waitFor();
  assert.equal(await figure(page, 'Total Monthly Debits'), await money(page, 0));

  await row.getByRole('button', { name: 'Delete' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete Debit Order?' });
  assert.equal(
    await text(confirm.locator('p')),
    `Gym (${await money(page, 450)}/mo) will be permanently removed.`,
  );
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await toast(page, 'Debit order deleted').waitFor();
  await page.getByText('No debit orders yet').waitFor();
  // The expense already recorded stays.
  const kept = (await data('list_transactions')).filter((t) => t.category === 'Entertainment');
  assert.equal(kept.length, 1);
  await page.close();
});

test('the dashboard rail adds an order through its own copy of the dialog', async () => {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  await page.getByRole('button', { name: 'Add Debit Order' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Debit Order' });
  // The dashboard's copy reads the cards itself; a new order starts on the first.
  await dialog.getByLabel('Card').locator('option', { hasText: 'Main Account' }).waitFor({
    state: 'attached',
  });
  await dialog.getByLabel('Name').fill('Netflix');
  await dialog.getByLabel('Monthly Amount').fill('199');
  await dialog.getByRole('button', { name: 'Add Debit Order' }).click();
  await toast(page, 'Debit order added').waitFor();
  assert.equal(await dialog.count(), 0);
  const [netflix] = await data('list_debit_orders');
  assert.deepEqual(
    [netflix.name, netflix.account_id, netflix.day_of_month, netflix.category],
    ['Netflix', 1, 1, 'Other'],
  );
  await page.close();
});

test('a failed read says so instead of loading for ever', async () => {
  const page = await browser.newPage();
  await page.route('**/ipc/plugin%3Adata%7Cdebit_orders_overview', (route) =>
    route.fulfill({ status: 400, contentType: 'text/plain', body: 'database is locked' }),
  );
  await page.goto(quor.url.replace('/?', '/debit-orders?'));
  // Said in place of the page's content (and in a toast), never "Loading..." for ever.
  await page.locator('.plan-empty', { hasText: 'Failed to load debit orders: database is locked' }).waitFor();
  assert.equal(await page.getByText('Loading...').count(), 0);
  await page.close();
});

// Two windows show the same run of an order: the second "Mark debited today" is refused rather
// than recording the debit twice, and that window's list is read again.
test('marking in a second window that still shows the run marked is refused', async () => {
  await data('create_debit_order', {
    name: 'Bond', accountId: 1, amount: 9000, payee: null, dayOfMonth: 28, category: 'Housing',
    notes: null,
  });
  const open = async () => {
    const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
    await page.goto(quor.url.replace('/?', '/debit-orders?'));
    const row = page.locator('.debit-row', { hasText: 'Bond' });
    await row.getByRole('button', { name: 'Expand details' }).click();
    const mark = page.locator('.debit-details').getByRole('button', { name: 'Mark debited today' });
    await mark.waitFor();
    return { page, row, mark };
  };
  const first = await open();
  const second = await open();
  await first.mark.click();
  await toast(first.page, 'Bond marked as debited').waitFor();
  await second.mark.click();
  await toast(
    second.page,
    "Couldn't save: This debit order was changed; the list is refreshed.",
  ).waitFor();
  await second.row.locator('.status-badge', { hasText: 'Debited' }).waitFor();
  const debits = (await data('list_transactions')).filter((t) => t.category === 'Housing');
  assert.equal(debits.length, 1);
  const [bond] = (await data('list_debit_orders')).filter((order) => order.name === 'Bond');
  assert.equal(bond.next_debit, '2025-04-28');
  await data('delete_debit_order', { id: bond.id, version: bond.version });
  await first.page.close();
  await second.page.close();
});
