// The dashboard's income/expense and transfer dialogs: the guess while typing, a saved expense
// with its repetition and budget warning, a transfer between two cards, a rate that cannot be
// had told apart from a failed write, the save command's conversion through a stub
// exchange-rate service, Manage Stores, and a wallet card's points spent on an expense and
// earned on an income.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { launchBrowser, money, startQuor, text, withoutTiming } from './harness.mjs';

let quor;
let browser;
let stub;
let requests = [];

before(async () => {
  stub = createServer((request, response) => {
    requests.push(request.url);
    const usd = request.url === '/v4/latest/USD';
    response.writeHead(usd ? 200 : 404, { 'Content-Type': 'application/json' });
    response.end(
      usd
        ? JSON.stringify({ result: 'success', date: '2026-03-01', rates: { USD: 1, ZAR: 18.5 } })
        : '{"result":"error"}',
    );
  });
  await new Promise((done) => stub.listen(0, '127.0.0.1', done));
  quor = await startQuor({
    env: {
      QUOR_TODAY: '2026-03-15',
      QUOR_RATES_SERVICE: `http://127.0.0.1:${stub.address().port}`,
    },
  });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  if (stub.listening) await new Promise((done) => stub.close(done));
  assert.equal(await quor?.stop(), 0);
});

async function ok(command, args = {}) {
  const { status, body } = await quor.call(`plugin:${command}`, args);
  assert.equal(status, 200, `${command}: ${typeof body === 'string' ? body : JSON.stringify(body)}`);
  return body;
}

async function balanceOf(name) {
  return (await ok('data|list_accounts_with_balances')).find((card) => card.name === name).balance;
}

async function openDashboard() {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  await page.locator('.strip-card', { hasText: 'Main Account' }).waitFor();
  return page;
}

const toast = (page, text) => page.locator('.toast:not(.leaving)', { hasText: text });
const stripBalance = (page, name) =>
  page.locator('.strip-card', { hasText: name }).locator('.strip-balance');

test('"atm" in a new expense turns ATM on and picks "Cash Withdrawal"', async () => {
  const page = await openDashboard();
  await page.getByRole('button', { name: 'New Expense' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Expense' });
  await dialog.getByRole('switch', { name: 'More options' }).click();
  await dialog.getByPlaceholder('Description').pressSequentially('ATM at the mall');
  await assert.doesNotReject(() =>
    dialog.getByRole('switch', { name: 'ATM' }).and(page.locator('[aria-checked="true"]')).waitFor(),
  );
  await page.waitForFunction(
    () => document.querySelector('select[aria-label="Category"]')?.value === 'Cash Withdrawal',
  );
  assert.equal(
    await dialog.getByRole('switch', { name: 'Fee' }).getAttribute('aria-checked'),
    'false',
  );
  // A chosen category stays while typing goes on.
  await dialog.getByLabel('Category', { exact: true }).selectOption('Groceries');
  await dialog.getByPlaceholder('Description').pressSequentially(' bank fee');
  await page.waitForTimeout(200);
  assert.equal(await dialog.getByLabel('Category', { exact: true }).inputValue(), 'Groceries');
  await page.close();
});

// Money is shown the South African way, so it is typed that way too: the field keeps digits,
// points and commas, and the core reads them.
test('amounts typed with a decimal comma or thousands groups are stored as meant', async () => {
  const cases = [
    // [typed, the field's text, stored amount or the refusal]
    ['R 25 000,00', '25000,00', -25000],
    ['25,000.00', '25,000.00', -25000],
    ['1,5', '1,5', -1.5],
    ['1,500', '1,500', -1500],
    ['1.234,56', '1.234,56', -1234.56],
    ['1,2,3', '1,2,3', 'Enter an amount greater than 0.'],
    ['1 000 000 000 001', '1000000000001', 'Amount is too large.'],
  ];
  const page = await openDashboard();
  for (const [typed, kept, outcome] of cases) {
    await page.getByRole('button', { name: 'New Expense' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Expense' });
    const description = `Typed ${typed}`;
    await dialog.getByPlaceholder('Description').fill(description);
    await dialog.getByPlaceholder('Amount').pressSequentially(typed);
    assert.equal(await dialog.getByPlaceholder('Amount').inputValue(), kept, typed);
    await dialog.getByRole('button', { name: 'Add Expense' }).click();
    if (typeof outcome === 'string') {
      assert.equal(await dialog.getByRole('alert').textContent(), outcome, typed);
      await page.getByRole('button', { name: 'Close modal' }).click({ position: { x: 5, y: 5 } });
      continue;
    }
    await dialog.waitFor({ state: 'detached' });
    const stored = (await ok('data|list_transactions')).find((row) => row.description === description);
    assert.equal(stored.amount, outcome, typed);
    // The other tests count the card's balance from nothing.
    await ok('data|delete_transaction', { id: stored.id, version: stored.version });
  }
  await page.close();
});

test('a repeating expense is saved with its recurring item and its budget warning', async () => {
  await ok('data|create_budget', { category: 'Food', monthlyLimit: 1000 });
  const page = await openDashboard();
  await page.getByRole('button', { name: 'New Expense' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Expense' });
  await dialog.getByRole('button', { name: 'Add Expense' }).click();
  assert.equal(await dialog.getByRole('alert').textContent(), 'Please enter a description.');

  await dialog.getByPlaceholder('Description').fill('Monthly meal plan');
  await dialog.getByPlaceholder('Amount').fill('800');
  await dialog.getByLabel('Category', { exact: true }).selectOption('Food');
  await dialog.getByRole('switch', { name: 'More options' }).click();
  await dialog.getByRole('switch', { name: 'Make this recurring' }).click();
  await dialog.getByRole('button', { name: 'Add Expense' }).click();

  await toast(page, 'Expense added · will recur').waitFor();
  await toast(page, /^Food at 80% of budget — .*200.* left$/).waitFor();
  assert.equal(await dialog.count(), 0);
  assert.equal(await balanceOf('Main Account'), -800);
  assert.match(await stripBalance(page, 'Main Account').textContent(), /800/);
  const items = await ok('data|list_recurring');
  assert.deepEqual(
    items.map((item) => [item.description, item.amount, item.next_due_date]),
    [['Monthly meal plan', 800, '2026-04-15']],
  );
  await page.close();
});

test('a transfer between two cards moves both balances on the strip', async () => {
  await ok('data|create_account', { name: 'Savings Pot', type: 'savings', color: '#22aa88' });
  const before = await balanceOf('Main Account');
  const page = await openDashboard();
  await page.locator('.strip-card', { hasText: 'Savings Pot' }).waitFor();
  await page.getByRole('button', { name: 'Transfer', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Transfer Between Cards' });
  await dialog.getByLabel('To').selectOption({ label: 'Main Account' });
  assert.equal(await dialog.getByRole('button', { name: 'Transfer' }).isDisabled(), true);
  // The line sits under the two selects, not in the message area below the fields.
  await dialog
    .locator('.field-pair + p', { hasText: 'Choose two different cards to transfer between.' })
    .waitFor();
  await dialog.getByLabel('To').selectOption({ label: 'Savings Pot' });
  await dialog.getByPlaceholder('Amount').fill('150');
  await dialog.getByRole('button', { name: 'Transfer' }).click();

  await toast(page, 'Transfer complete').waitFor();
  assert.equal(await balanceOf('Main Account'), before - 150);
  assert.equal(await balanceOf('Savings Pot'), 150);
  assert.match(await stripBalance(page, 'Savings Pot').textContent(), /150/);
  const legs = (await ok('data|list_transactions')).filter((t) => t.type === 'transfer');
  assert.equal(legs.length, 2);
  assert.equal(legs[0].date, '2026-03-15');
  await page.close();
});

test('a rate that cannot be had writes nothing; a failed write is a failed save', async () => {
  const { lastInsertId: closing } = await ok('data|create_account', {
    name: 'Closing Card',
    type: 'checking',
    color: '#445566',
  });
  const stored = await ok('data|list_transactions');
  const noRate = await quor.call('plugin:finance|fetch_rate', { from: 'EUR', to: 'ZAR' });
  assert.equal(noRate.status, 400);
  const page = await openDashboard();
  await page.getByRole('button', { name: 'New Expense' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Expense' });
  await dialog.getByPlaceholder('Description').fill('Museum ticket');
  await dialog.getByPlaceholder('Amount').fill('12');
  await dialog.getByLabel('Account').selectOption({ label: 'Closing Card' });
  await dialog.getByRole('switch', { name: 'More options' }).click();
  await dialog.getByLabel('Currency').selectOption('EUR');
  await dialog.getByRole('button', { name: 'Add Expense' }).click();
  await dialog.getByRole('alert').waitFor();
  assert.equal(withoutTiming(await text(dialog.getByRole('alert'))), withoutTiming(noRate.body));
  assert.equal(await toast(page, 'Failed to save transaction').count(), 0);
  assert.deepEqual(await ok('data|list_transactions'), stored);

  // The rate is there; the write fails on the card deleted meanwhile.
  await ok('data|delete_account_cascade', await quor.shown('data|list_accounts', closing));
  await dialog.getByLabel('Currency').selectOption('USD');
  await dialog.getByRole('button', { name: 'Add Expense' }).click();
  await toast(page, 'Failed to save transaction').waitFor();
  assert.match(await text(dialog.getByRole('alert')), /^Couldn't save: ./);
  // One failure, one toast: the inline text says the rest.
  await page.waitForTimeout(300);
  assert.deepEqual(await page.locator('.toast:not(.leaving)').allTextContents(), [
    'Failed to save transaction',
  ]);
  assert.deepEqual(await ok('data|list_transactions'), stored);
  await page.close();
});

test('a foreign expense converts once, and its unchanged edit asks nothing', async () => {
  const saved = await ok('finance|save_transaction_entry', {
    type: 'expense',
    description: 'Online course',
    date: '2026-03-10',
    amount: '10',
    currency: 'USD',
    accountId: 1,
    breakdown: true,
    tax: '2',
    shipping: '1',
  });
  const row = (await ok('data|list_transactions')).find((t) => t.id === saved.id);
  assert.deepEqual(
    [row.amount, row.tax_amount, row.shipping_amount, row.original_amount, row.exchange_rate],
    [-185, 37, 18.5, 10, 18.5],
  );
  await new Promise((done) => stub.close(done));
  requests = [];
  await ok('finance|save_transaction_entry', {
    id: saved.id,
    version: row.version,
    type: 'expense',
    description: 'Online course',
    date: '2026-03-10',
    amount: '10',
    currency: 'USD',
    accountId: 1,
    breakdown: true,
    tax: '2',
    shipping: '1',
  });
  const again = (await ok('data|list_transactions')).find((t) => t.id === saved.id);
  assert.deepEqual(again, { ...row, version: row.version + 1 });
  assert.deepEqual(requests, []);
  const refused = await quor.call('plugin:finance|save_transaction_entry', {
    type: 'expense',
    description: 'Stickers',
    date: '2026-03-10',
    amount: '5',
    quantity: 'two',
  });
  assert.deepEqual(refused, { status: 400, body: 'Quantity must be a number.' });
});

test('Manage Stores title-cases a new store and removes it with a toast', async () => {
  const page = await openDashboard();
  await page.getByRole('button', { name: 'Manage Stores' }).click();
  const dialog = page.getByRole('dialog', { name: 'Manage Stores' });
  await dialog.getByText('No stores yet').waitFor();
  await dialog.getByPlaceholder('New store name').fill('pick n pay');
  await dialog.getByRole('button', { name: 'Add' }).click();
  await dialog.getByText('Pick N Pay').waitFor();
  await dialog.getByPlaceholder('New store name').fill('checkers');
  await dialog.getByPlaceholder('New store name').press('Enter');
  assert.deepEqual(JSON.parse(await ok('data|get_setting', { key: 'custom_stores' })), [
    'Pick N Pay',
  ]);
  await dialog.getByRole('button', { name: 'Remove' }).click();
  await toast(page, 'Store removed').waitFor();
  await dialog.getByText('No stores yet').waitFor();
  await page.close();
});

async function pointsOf(name) {
  return (await ok('data|list_accounts_with_balances')).find((card) => card.name === name)
    .loyalty_points;
}

async function openEntryOnWallet(kind) {
  const page = await openDashboard();
  await page.locator('.strip-card', { hasText: 'Rewards Wallet' }).waitFor();
  await page.getByRole('button', { name: `New ${kind}` }).click();
  const dialog = page.getByRole('dialog', { name: `New ${kind}` });
  await dialog.getByLabel('Account').selectOption({ label: 'Rewards Wallet' });
  return { page, dialog };
}

test("paying with points shows the card's points and spends them, never below 0", async () => {
  const { lastInsertId: wallet } = await ok('data|create_account', {
    name: 'Rewards Wallet',
    type: 'wallet',
    color: '#aa5522',
  });
  await ok('data|set_account_loyalty', {
    ...(await quor.shown('data|list_accounts', wallet)),
    program: 'Smart Shopper',
    points: 1500,
    expiry: null,
    conversionRate: 100,
  });
  let { page, dialog } = await openEntryOnWallet('Expense');
  await dialog.getByText('Smart Shopper · 1 500 pts available (100 pts = 1 ZAR)').waitFor();
  await dialog.getByRole('switch', { name: 'Toggle pay with points' }).click();
  const points = dialog.getByPlaceholder('e.g. 500');
  await points.fill('2000');
  await dialog.getByText('More points than available (1 500)').waitFor();
  // The core reads the points typed, so the lines follow the field once it has answered.
  await points.fill('500');
  await dialog.getByText(`Worth ${await money(page, 5)}`).waitFor();
  assert.equal(await dialog.getByText('More points than available').count(), 0);
  await dialog.getByPlaceholder('Description').fill('Paperback novel');
  await dialog.getByPlaceholder('Amount').fill('120');
  await dialog.getByRole('button', { name: 'Add Expense' }).click();
  await toast(page, 'Expense added').waitFor();
  assert.equal(await pointsOf('Rewards Wallet'), 1000);
  await page.close();

  // More points than the card holds still save; the card stops at 0 and loses the panel.
  ({ page, dialog } = await openEntryOnWallet('Expense'));
  await dialog.getByText('Smart Shopper · 1 000 pts available (100 pts = 1 ZAR)').waitFor();
  await dialog.getByRole('switch', { name: 'Toggle pay with points' }).click();
  await dialog.getByPlaceholder('e.g. 500').fill('2500');
  await dialog.getByPlaceholder('Description').fill('Board game');
  await dialog.getByPlaceholder('Amount').fill('300');
  await dialog.getByRole('button', { name: 'Add Expense' }).click();
  await toast(page, 'Expense added').waitFor();
  assert.equal(await pointsOf('Rewards Wallet'), 0);
  await page.getByRole('button', { name: 'New Expense' }).click();
  await dialog.getByLabel('Account').selectOption({ label: 'Rewards Wallet' });
  assert.equal(await dialog.getByRole('switch', { name: 'Toggle pay with points' }).count(), 0);
  await page.close();
});

test('an income on the wallet card earns the points typed', async () => {
  const { page, dialog } = await openEntryOnWallet('Income');
  await dialog.getByText('Add points earned from this income (100 pts = 1 ZAR)').waitFor();
  await dialog.getByRole('switch', { name: 'Toggle earn points' }).click();
  await dialog.getByPlaceholder('e.g. 500').fill('300');
  await dialog.getByText(`Worth ${await money(page, 3)}`).waitFor();
  await dialog.getByPlaceholder('Description').fill('Cashback reward');
  await dialog.getByPlaceholder('Amount').fill('40');
  await dialog.getByRole('button', { name: 'Add Income' }).click();
  await toast(page, 'Income added').waitFor();
  assert.equal(await pointsOf('Rewards Wallet'), 300);
  await page.locator('.strip-card', { hasText: 'Rewards Wallet' }).getByText('300 pts').waitFor();
  await page.close();
});
