// The dashboard's cards: creating a card through "New Card / Account", the strip with its
// badges and inline edits, deleting through the confirmation, and the card type and purpose
// lists of the rail.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor();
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

async function cardNamed(name) {
  return (await data('list_accounts_with_balances')).find((card) => card.name === name);
}

async function openDashboard() {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  await page.locator('.strip-card', { hasText: 'Main Account' }).waitFor();
  return page;
}

const stripCard = (page, name) => page.locator('.strip-card', { hasText: name });
const toast = (page, text) => page.locator('.toast:not(.leaving)', { hasText: text });

test('a credit card made in the dialog shows in the strip and on the cards page', async () => {
  const page = await openDashboard();
  await page.getByRole('button', { name: 'Add Card' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Card / Account' });
  await dialog.getByLabel('Account type').selectOption('credit');
  await dialog.getByRole('button', { name: 'Add Card' }).click();
  assert.equal(await dialog.getByRole('alert').textContent(), 'Please enter a card name.');

  await dialog.getByPlaceholder('Card name (e.g. FNB Cheque)').fill('  Gold Visa ');
  // The money filter keeps digits, points, commas and a minus; the core reads the decimal comma.
  await dialog.getByPlaceholder('Starting balance (optional)').pressSequentially('R 1 5,00');
  assert.equal(await dialog.getByPlaceholder('Starting balance (optional)').inputValue(), '15,00');
  await dialog.getByPlaceholder('e.g. 50000').fill('0');
  await dialog.getByRole('button', { name: 'Add Card' }).click();
  assert.equal(
    await dialog.getByRole('alert').textContent(),
    'Credit limit must be a positive number.',
  );
  await dialog.getByPlaceholder('e.g. 50000').fill('1000');
  await dialog.getByPlaceholder('e.g. 500', { exact: true }).fill('0');
  await dialog.getByRole('button', { name: 'Choose color #fb7185' }).click();
  await dialog.getByRole('button', { name: 'Business' }).click();
  await dialog.getByRole('button', { name: 'Add Card' }).click();
  await toast(page, 'Card added').waitFor();
  assert.equal(await dialog.count(), 0);

  const card = await cardNamed('Gold Visa');
  assert.deepEqual(
    [card.type, card.color, card.segment, card.starting_balance, card.credit_limit],
    ['credit', '#fb7185', 'business', 15, 1000],
  );
  assert.deepEqual([card.min_payment_amount, card.min_payment_due_date], [0, null]);
  await data('create_transfer', {
    date: '2026-01-05',
    fromAccountId: card.id,
    toAccountId: 1,
    amount: 815,
  });
  await page.reload();
  const strip = stripCard(page, 'Gold Visa');
  await strip.locator('.credit-bar').waitFor();
  const bar = (await strip.locator('.credit-bar-text').textContent()).replace(/\s/g, ' ');
  assert.equal(bar, 'R 800,00 of R 1 000,00 limit80%');
  assert.equal(await strip.getByTitle('Business account').count(), 1);

  await page.getByRole('link', { name: 'Accounts' }).click();
  await page.locator('.card-tile', { hasText: 'Gold Visa' }).waitFor();
  await page.close();
});

test('a failed save keeps the dialog open with the reason and an error toast', async () => {
  const page = await openDashboard();
  await page.route('**/ipc/plugin%3Adata%7Ccreate_card', (route) =>
    route.fulfill({ status: 400, contentType: 'text/plain', body: 'disk I/O error' }),
  );
  await page.getByRole('button', { name: 'Add Card' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Card / Account' });
  await dialog.getByPlaceholder('Card name (e.g. FNB Cheque)').fill('Never');
  await dialog.getByRole('button', { name: 'Add Card' }).click();
  await toast(page, 'Failed to add card').waitFor();
  assert.equal(await dialog.getByRole('alert').textContent(), "Couldn't save: disk I/O error");
  assert.equal(await cardNamed('Never'), undefined);
  await page.close();
});

test('deleting a card asks first, then removes it everywhere', async () => {
  const { id } = await data('create_card', { name: 'Old Store Card', type: 'credit' });
  await data('add_transaction', {
    date: '2026-02-01',
    description: 'Shoes',
    amount: -300,
    type: 'expense',
    accountId: id,
  });
  const page = await openDashboard();
  await page.getByRole('button', { name: 'Delete Old Store Card' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete account?' });
  assert.match(
    await confirm.textContent(),
    /This will permanently remove "Old Store Card"\. All transactions on this card, .*This can't be undone\./,
  );
  await confirm.getByRole('button', { name: 'Cancel' }).click();
  assert.ok(await cardNamed('Old Store Card'));

  await page.getByRole('button', { name: 'Delete Old Store Card' }).click();
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await toast(page, 'Account deleted').waitFor();
  await stripCard(page, 'Old Store Card').waitFor({ state: 'detached' });
  assert.equal(await cardNamed('Old Store Card'), undefined);
  const left = await data('list_transactions');
  assert.equal(left.filter((row) => row.account_id === id).length, 0);
  await page.close();
});

test('inline edits save the card, a blank name saves nothing, a failed write says so', async () => {
  const { id } = await data('create_card', { name: 'Pocket', type: 'savings' });
  const page = await openDashboard();
  // By id: while an editor is open, the name is a field's value, not the card's text.
  const pocket = page.locator(`.strip-card[data-card-id="${id}"]`);
  await pocket.getByTitle('Click to rename').click();
  await pocket.getByLabel('Card name').fill('   ');
  await pocket.getByLabel('Card name').press('Enter');
  await pocket.getByTitle('Click to rename').waitFor();
  assert.equal((await cardNamed('Pocket')).type, 'savings');

  await pocket.getByTitle('Click to change type').click();
  await pocket.getByLabel('Account type').selectOption('cash');
  await page.locator('.strip-type', { hasText: 'cash' }).waitFor();
  assert.equal((await cardNamed('Pocket')).type, 'cash');

  await page.route('**/ipc/plugin%3Adata%7Cupdate_account', (route) =>
    route.fulfill({ status: 400, contentType: 'text/plain', body: 'database is locked' }),
  );
  await pocket.getByTitle('Click to set purpose').click();
  await pocket.getByLabel('Purpose').selectOption('savings');
  await toast(page, "Couldn't save: database is locked").waitFor();
  assert.equal((await cardNamed('Pocket')).purpose, null);

  // Selecting: a press on the card, not on its buttons.
  await pocket.locator('.strip-balance').click();
  assert.match(await pocket.getAttribute('class'), /is-selected/);
  await page.getByRole('button', { name: 'Clear card filter' }).click();
  assert.doesNotMatch(await pocket.getAttribute('class'), /is-selected/);
  await page.close();
});

test('card types and purposes: duplicates refused, a removed purpose leaves hidden cards', async () => {
  const page = await openDashboard();
  await page.getByRole('button', { name: 'Manage Card Types' }).click();
  const types = page.getByRole('dialog', { name: 'Manage Card Types' });
  for (const name of ['savings', 'Savings ', 'CASH', 'Cheque', 'cheque']) {
    await types.getByPlaceholder('New type name').fill(name);
    await types.getByPlaceholder('New type name').press('Enter');
  }
  await types.locator('li', { hasText: 'Cheque' }).waitFor();
  assert.deepEqual(await types.locator('.manage-list-name').allTextContents(), ['Cheque']);
  await types.getByRole('button', { name: 'Close' }).first().click();

  await page.getByRole('button', { name: 'Manage Purposes' }).click();
  const purposes = page.getByRole('dialog', { name: 'Manage Purposes' });
  await purposes.getByPlaceholder('New purpose name').fill('Holiday');
  await purposes.getByRole('button', { name: 'Add' }).click();
  await purposes.locator('li', { hasText: 'Holiday' }).waitFor();

  const { id } = await data('create_card', { name: 'Trip Fund', purpose: 'Holiday' });
  await data('set_account_hidden', { ...(await quor.shown('data|list_accounts', id)), hidden: true });
  await purposes.locator('li', { hasText: 'Holiday' }).getByRole('button', { name: 'Remove' }).click();
  await toast(page, 'Purpose removed').waitFor();
  assert.equal((await cardNamed('Trip Fund')).purpose, null);
  assert.deepEqual(JSON.parse(await data('get_setting', { key: 'custom_account_purposes' })), []);
  await page.close();
});

// A balance of -R 100 000,00 and more keeps its "-" on the line of its number.
test('a balance below zero keeps its sign with the number on the strip', async () => {
  const fields = { name: 'Deep Overdraft', type: 'checking', color: '#334455' };
  await data('create_account', { ...fields, startingBalance: -123456.78 });
  const page = await openDashboard();
  const balance = stripCard(page, 'Deep Overdraft').locator('.strip-balance');
  await balance.waitFor();
  const lines = await balance.evaluate((figure) => figure.getClientRects().length);
  const box = await balance.evaluate((figure) => {
    const style = getComputedStyle(figure);
    return { height: figure.getBoundingClientRect().height, line: parseFloat(style.fontSize) };
  });
  assert.equal(lines, 1);
  assert.ok(box.height < box.line * 2, JSON.stringify(box));
  assert.match(await balance.textContent(), /^-R/);
  await page.close();
});

// A goal linked to a card below zero reads its amount with the "-" on the Goals tab.
test("a goal's amount below zero keeps its sign", async () => {
  const fields = { name: 'Goal Card', type: 'savings', color: '#556677' };
  const { lastInsertId: accountId } = await data('create_account', {
    ...fields,
    startingBalance: -300,
  });
  const saved = await quor.call('plugin:goals|save_goal', {
    name: 'Rainy Day',
    targetAmount: '1000',
    targetDate: '2030-01-01',
    accountId,
    currentAmount: '',
    priority: null,
  });
  assert.equal(saved.status, 200, JSON.stringify(saved.body));
  const page = await openDashboard();
  await page.getByRole('tab', { name: 'Goals' }).click();
  const row = page.getByRole('tabpanel').getByText(/Rainy Day/).first();
  await row.waitFor();
  const amount = page.getByRole('tabpanel').getByRole('button', { name: /\/ R/ }).first();
  assert.match(await amount.textContent(), /^-R\s300,00 \/ R\s1\s000,00$/);
  await page.close();
});
