// Two windows on one store: a due bill or a debit order edited in the second window (a new amount,
// another card) and then "Log now" or "Mark debited today" pressed in the first, which still shows
// the old amount and card. The press is refused with the page's words, nothing is posted, and the
// first window reads its list again, so its next press posts what it then shows.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor, text, toast } from './harness.mjs';

let quor;
let browser;
let savings;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2026-04-14' } });
  browser = await launchBrowser();
  savings = (await call('data|create_card', { name: 'Savings B', type: 'savings' })).id;
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function call(command, args = {}) {
  const { status, body } = await quor.call(`plugin:${command}`, args);
  assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
  return body;
}

const posted = async (description) =>
  (await call('data|list_transactions'))
    .filter((row) => row.description === description)
    .map((row) => [row.amount, row.account_id]);

async function open(path) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url.replace('/?', `${path}?`));
  return page;
}

const cases = [
  {
    name: 'Bills tab "Log now"',
    description: 'Power',
    amounts: [200, 2000],
    async create() {
      await call('data|create_recurring', {
        description: 'Power',
    amounts: [200, 2000],
        amount: 200,
        type: 'expense',
        category: 'Utilities',
        accountId: 1,
        frequency: 'monthly',
        nextDueDate: '2026-04-07',
        autoConfirm: false,
        isBill: true,
      });
    },
    async show() {
      const page = await open('/');
      await page.getByRole('tab', { name: 'Bills', exact: true }).click();
      const row = page.locator('.bill-row', { hasText: 'Power' });
      await row.getByText('Overdue by 7d').waitFor();
      return { page, row, press: row.getByRole('button', { name: 'Log now' }) };
    },
    amount: (row) => text(row.locator('.row-side')),
    async edit({ page, row }) {
      await row.getByRole('button', { name: 'Edit bill' }).click();
      const edit = page.getByRole('dialog', { name: 'Edit Recurring' });
      await edit.getByPlaceholder('Amount').fill('2000');
      await edit.getByLabel('Card').selectOption({ label: 'Savings B' });
      await edit.getByRole('button', { name: 'Save Changes' }).click();
      await toast(page, 'Recurring item updated').waitFor();
    },
    refusal: "Couldn't save: This recurring item was changed; the list is refreshed.",
    done: 'Logged',
  },
  {
    name: 'debit-orders page "Mark debited today"',
    description: 'Gym',
    amounts: [300, 3000],
    async create() {
      await call('data|create_debit_order', {
        name: 'Gym',
        accountId: 1,
        amount: 300,
        payee: null,
        dayOfMonth: 20,
        category: 'Health',
        notes: null,
      });
    },
    async show() {
      const page = await open('/debit-orders');
      const row = page.locator('.debit-row', { hasText: 'Gym' });
      await row.getByRole('button', { name: 'Expand details' }).click();
      const press = page.locator('.debit-details').getByRole('button', { name: 'Mark debited today' });
      await press.waitFor();
      return { page, row, press };
    },
    amount: async (row) => (await text(row.locator('td.figures'))).replace(/^-/, ''),
    async edit({ page, row }) {
      await row.getByRole('button', { name: 'Edit' }).click();
      const edit = page.getByRole('dialog', { name: 'Edit Debit Order' });
      await edit.getByLabel('Monthly Amount').fill('3000');
      await edit.getByLabel('Card').selectOption({ label: 'Savings B' });
      await edit.getByRole('button', { name: 'Save Changes' }).click();
      await toast(page, 'Debit order updated').waitFor();
    },
    refusal: "Couldn't save: This debit order was changed; the list is refreshed.",
    done: 'Gym marked as debited',
  },
];

for (const each of cases)
  test(`${each.name} on an item edited in another window is refused and nothing posted`, async () => {
    const [before, after] = each.amounts;
    await each.create();
    const first = await each.show();
    const second = await each.show();
    assert.equal(await each.amount(first.row), await money(first.page, before));
    await each.edit(second);
    assert.equal(await each.amount(second.row), await money(second.page, after));

    await first.press.click();
    await toast(first.page, each.refusal).waitFor();
    assert.deepEqual(await posted(each.description), []);
    // The first window has read its list again: it shows what the second saved, and posts that.
    await first.row.filter({ hasText: await money(first.page, after) }).waitFor();
    await first.press.click();
    await toast(first.page, each.done).waitFor();
    assert.deepEqual(await posted(each.description), [[-after, savings]]);
    await first.page.close();
    await second.page.close();
  });

// An edit dialog open on a record that another window changed meanwhile: its save is refused with
// the page's words, the dialog closes rather than stay on what is no longer stored, and the page
// shows the record as the other window left it.
const editors = [
  {
    name: 'the budget dialog',
    async create() {
      await call('data|create_budget', { category: 'Pets', monthlyLimit: 300 });
      return (await call('data|list_budgets')).find((budget) => budget.category === 'Pets');
    },
    change: (budget) =>
      call('data|update_budget_limit', { id: budget.id, version: budget.version, monthlyLimit: 450 }),
    path: '/budgets',
    async open(page) {
      const card = page.getByRole('article', { name: 'Pets', exact: true });
      await card.getByRole('button', { name: 'Edit' }).click();
      return { card, editor: page.getByRole('dialog', { name: 'Edit Budget' }) };
    },
    type: (editor) => editor.getByLabel('Monthly limit').fill('500'),
    refusal: "Couldn't save: This budget was changed; the list is refreshed.",
    shown: 450,
  },
  {
    name: 'the debit-order dialog',
    async create() {
      const order = { name: 'Phone', accountId: 1, amount: 250, dayOfMonth: 3 };
      await call('data|create_debit_order', { ...order, payee: null, category: null, notes: null });
      return (await call('data|list_debit_orders')).find((row) => row.name === 'Phone');
    },
    change: (order) =>
      call('data|update_debit_order', {
        ...order,
        accountId: order.account_id,
        amount: 350,
        dayOfMonth: order.day_of_month,
        isActive: true,
      }),
    path: '/debit-orders',
    async open(page) {
      const card = page.locator('.debit-row', { hasText: 'Phone' });
      await card.getByRole('button', { name: 'Edit' }).click();
      return { card, editor: page.getByRole('dialog', { name: 'Edit Debit Order' }) };
    },
    type: (editor) => editor.getByLabel('Monthly Amount').fill('275'),
    refusal: "Couldn't save: This debit order was changed; the list is refreshed.",
    shown: 350,
  },
  {
    name: "the recurring manager's edit view",
    async create() {
      await call('data|create_recurring', {
        description: 'Water',
        amount: 120,
        type: 'expense',
        category: 'Utilities',
        accountId: 1,
        frequency: 'monthly',
        nextDueDate: '2026-04-30',
        autoConfirm: false,
      });
      return (await call('data|list_recurring')).find((item) => item.description === 'Water');
    },
    change: (item) => call('data|set_recurring_active', { id: item.id, version: item.version }),
    path: '/',
    async open(page) {
      await page.getByRole('button', { name: 'Recurring', exact: true }).click();
      const manager = page.getByRole('dialog', { name: 'Recurring' });
      const card = manager.locator('.manager-row', { hasText: 'Water' });
      await card.getByRole('button', { name: 'Edit' }).click();
      return { card, editor: page.getByRole('dialog', { name: 'Edit Recurring' }) };
    },
    type: (editor) => editor.getByPlaceholder('Amount').fill('130'),
    refusal: "Couldn't save: This recurring item was changed; the list is refreshed.",
    shown: 120,
    paused: true,
  },
];

for (const each of editors)
  test(`${each.name} on a record changed meanwhile is refused and closes`, async () => {
    const record = await each.create();
    const page = await open(each.path);
    const { card, editor } = await each.open(page);
    await each.type(editor);
    await each.change(record);
    await editor.getByRole('button', { name: 'Save Changes' }).click();
    await toast(page, each.refusal).waitFor();
    await editor.waitFor({ state: 'detached' });
    await card.filter({ hasText: each.paused ? 'Paused' : await money(page, each.shown) }).waitFor();
    await page.close();
  });
