// The budgets page over the loopback mode with a fixed today: a budget set from "Unbudgeted
// Spending", edited, moved and deleted; the dashboard's copy of the dialog; and what a failed
// read or change shows.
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

const spend = (date, amount, category) =>
  data('add_transaction', {
    date,
    description: `${category} shop`,
    amount: -amount,
    type: 'expense',
    category,
    accountId: 1,
  });

async function openBudgets() {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url.replace('/?', '/budgets?'));
  return page;
}

const card = (page, category) => page.getByRole('article', { name: category, exact: true });
const categoryField = (dialog) => dialog.getByRole('combobox', { name: 'Category', exact: true });
const categoriesShown = (page) =>
  page.locator('.budget-grid').first().locator('.budget-name').allTextContents();

test('a budget set from unbudgeted spending is edited, moved and deleted', async () => {
  await spend('2025-03-02', 170, 'Groceries');
  await spend('2025-01-10', 85, 'Groceries');
  await data('create_budget', { category: 'Rent', monthlyLimit: 8000 });
  const page = await openBudgets();
  await page.getByText('Unbudgeted Spending').waitFor();

  await page.getByRole('button', { name: 'Set a limit for "Groceries"' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Budget' });
  assert.equal(await categoryField(dialog).inputValue(), 'Groceries');
  await dialog.getByRole('button', { name: 'Add Budget' }).click();
  assert.equal(await text(dialog.getByRole('alert')), 'Enter a monthly limit greater than 0.');
  await dialog.getByLabel('Monthly limit').pressSequentially('2x00');
  await dialog.getByRole('button', { name: 'Add Budget' }).click();
  await toast(page, 'Budget added').waitFor();
  await page.getByText('Unbudgeted Spending').waitFor({ state: 'detached' });

  // 170 of 200 is 85 %: near, the meter drawn at that width.
  const groceries = card(page, 'Groceries');
  assert.equal(await text(groceries.locator('.spent')), await money(page, 170));
  assert.equal(await groceries.locator('.spent.is-near').count(), 1);
  assert.equal(
    await groceries.locator('.budget-meter-fill').evaluate((fill) => fill.style.width),
    '85%',
  );
  assert.equal(
    await groceries.locator('polyline').getAttribute('points'),
    '0,24 24,24 48,24 72,12 96,24 120,0',
  );

  await groceries.getByRole('button', { name: 'Edit' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit Budget' });
  assert.equal(await edit.getByText('Applies to: All Cards').count(), 1);
  await edit.getByLabel('Monthly limit').fill('150');
  await edit.getByRole('button', { name: 'Save Changes' }).click();
  await toast(page, 'Budget updated').waitFor();
  await groceries.locator('.spent.is-over').waitFor();

  assert.deepEqual(await categoriesShown(page), ['Rent', 'Groceries']);
  const rentUp = card(page, 'Rent').getByRole('button', { name: 'Move up' });
  assert.equal(await rentUp.isDisabled(), true);
  await groceries.getByRole('button', { name: 'Move up' }).click();
  await page.waitForFunction(
    () => document.querySelector('.budget-name')?.textContent === 'Groceries',
  );
  assert.deepEqual(await categoriesShown(page), ['Groceries', 'Rent']);
  // A pinned budget and an unpinned one never swap places.
  await card(page, 'Rent').getByRole('button', { name: 'Pin to top' }).click();
  await card(page, 'Rent').getByRole('button', { name: 'Unpin' }).waitFor();
  assert.deepEqual(await categoriesShown(page), ['Rent', 'Groceries']);
  assert.equal(await groceries.getByRole('button', { name: 'Move up' }).isDisabled(), true);

  await groceries.getByRole('button', { name: 'Delete' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete budget?' });
  assert.equal(
    await text(confirm.locator('p')),
    'This will permanently remove the budget for "Groceries". This can\'t be undone.',
  );
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await toast(page, 'Budget deleted').waitFor();
  await page.getByRole('button', { name: 'Set a limit for "Groceries"' }).waitFor();
  assert.deepEqual((await data('list_budgets')).map((b) => b.category), ['Rent']);
  await page.close();
});

test('a duplicate is refused in the dialog, a new category is added from it', async () => {
  await data('create_budget', { category: 'Fuel', monthlyLimit: 900 });
  const page = await openBudgets();
  await page.getByRole('button', { name: 'New Budget' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Budget' });
  await dialog.getByRole('button', { name: 'Add Budget' }).click();
  assert.equal(await text(dialog.getByRole('alert')), 'Choose or enter a category.');
  await dialog.getByRole('button', { name: 'Add new category' }).click();
  await dialog.getByPlaceholder('New category name').fill('  Fuel ');
  await dialog.getByPlaceholder('New category name').press('Enter');
  assert.equal(await categoryField(dialog).inputValue(), 'Fuel');
  await dialog.getByLabel('Monthly limit').fill('100');
  await dialog.getByRole('button', { name: 'Add Budget' }).click();
  await toast(page, 'Failed to save budget').waitFor();
  // One failure, one toast, and the inline text in the words every dialog uses.
  const refused = `Couldn't save: A budget for "Fuel" already exists.`;
  assert.equal(await text(dialog.getByRole('alert')), refused);
  assert.equal(await page.locator('.toast').count(), 1);
  assert.deepEqual(JSON.parse(await data('get_setting', { key: 'custom_categories' })), ['Fuel']);
  await page.close();
});

test('a failed read says so, a failed change leaves the list as it was', async () => {
  const page = await browser.newPage();
  await page.route('**/ipc/plugin%3Adata%7Cbudgets_overview', (route) =>
    route.fulfill({ status: 400, contentType: 'text/plain', body: 'database is locked' }),
  );
  await page.goto(quor.url.replace('/?', '/budgets?'));
  // Said in place of the page's content (and in a toast), never "Loading..." for ever.
  await page.locator('.plan-empty', { hasText: 'Failed to load budgets: database is locked' }).waitFor();
  assert.equal(await page.getByText('Loading...').count(), 0);
  await page.unroute('**/ipc/plugin%3Adata%7Cbudgets_overview');

  await page.reload();
  await page.locator('.budget-card').first().waitFor();
  const before = await categoriesShown(page);
  await page.route('**/ipc/plugin%3Adata%7Cset_budget_pinned', (route) =>
    route.fulfill({ status: 400, contentType: 'text/plain', body: 'disk I/O error' }),
  );
  const first = page.locator('.budget-card').first();
  await first.getByRole('button', { name: /Pin to top|Unpin/ }).click();
  await toast(page, "Couldn't save: disk I/O error").waitFor();
  assert.deepEqual(await categoriesShown(page), before);
  await page.close();
});

test('the dashboard rail opens its copy of the dialog on the selected card', async () => {
  const { id } = await data('create_card', { name: 'Store Card', type: 'credit' });
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  await page.locator('.strip-card', { hasText: 'Store Card' }).click();
  await page.getByRole('button', { name: 'New Budget' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Budget' });
  assert.equal(await dialog.getByLabel('Applies to').inputValue(), String(id));
  await dialog.getByLabel('Monthly limit').fill('500');
  await dialog.getByRole('button', { name: 'Add Budget' }).click();
  assert.equal(await text(dialog.getByRole('alert')), 'Please enter a category.');
  await categoryField(dialog).selectOption('Shopping');
  await dialog.getByRole('button', { name: 'Add Budget' }).click();
  await toast(page, 'Budget added').waitFor();
  assert.equal(await dialog.count(), 0);
  const shopping = (await data('list_budgets')).find((b) => b.category === 'Shopping');
  assert.deepEqual([shopping.account_id, shopping.monthly_limit], [id, 500]);
  await page.close();
});
