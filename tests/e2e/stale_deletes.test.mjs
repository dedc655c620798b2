// A record deleted in another window: pressing "Delete" on it in a window that still shows it
// is refused with the page's words, and that window's list is read again, so the record the
// user could not delete does not stay on screen.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor, toast } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2026-04-14' } });
  browser = await launchBrowser();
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

const named = async (list, field, name) =>
  (await call(list)).find((record) => record[field] === name).id;

const cases = [
  {
    page: 'budgets',
    path: '/budgets',
    async create() {
      await call('data|create_budget', { category: 'Pets', monthlyLimit: 300 });
      return named('data|list_budgets', 'category', 'Pets');
    },
    remove: (id) => call('data|delete_budget', { id, version: 1 }),
    row: (page) => page.getByRole('article', { name: 'Pets', exact: true }),
    press: (row) => row.getByRole('button', { name: 'Delete' }).click(),
    confirm: 'Delete budget?',
    refusal: "Couldn't delete: This budget no longer exists.",
  },
  {
    page: 'journal',
    path: '/journal',
    async create() {
      const fields = { title: 'Stale note', date: '2026-04-01', content: 'Notes' };
      const reminder = { reminderOn: false, reminderDate: '', reminderTime: '' };
      return (await call('journal|save_journal_entry', { id: null, ...fields, ...reminder })).id;
    },
    remove: (id) => call('data|delete_journal_entry', { id, version: 1 }),
    row: (page) => page.locator('.journal-entry', { hasText: 'Stale note' }),
    async press(row) {
      await row.hover();
      await row.getByRole('button', { name: 'Delete entry' }).click();
    },
    confirm: 'Delete entry?',
    refusal: 'Failed to delete entry: This entry no longer exists.',
  },
  {
    page: 'debit orders',
    path: '/debit-orders',
    async create() {
      await call('data|create_debit_order', {
        name: 'Gym',
        accountId: 1,
        amount: 400,
        payee: null,
        dayOfMonth: 20,
        category: 'Health',
        notes: null,
      });
      return named('data|list_debit_orders', 'name', 'Gym');
    },
    remove: (id) => call('data|delete_debit_order', { id, version: 1 }),
    row: (page) => page.locator('.debit-row', { hasText: 'Gym' }),
    press: (row) => row.getByRole('button', { name: 'Delete' }).click(),
    confirm: 'Delete Debit Order?',
    refusal: "Couldn't delete: This debit order no longer exists.",
  },
  {
    page: 'goals',
    path: '/goals',
    async create() {
      const goal = { name: 'Stale trip', targetAmount: 5000, targetDate: null, accountId: null };
      await call('data|create_savings_goal', { ...goal, manualAmount: 0 });
      return named('data|list_savings_goals', 'name', 'Stale trip');
    },
    remove: (id) => call('data|delete_savings_goal', { id, version: 1 }),
    row: (page) => page.locator('.goal-card', { hasText: 'Stale trip' }),
    async press(row) {
      await row.hover();
      await row.getByRole('button', { name: 'Delete goal' }).click();
    },
    confirm: 'Delete this goal?',
    refusal: "Couldn't delete: This goal no longer exists.",
  },
  {
    page: 'recurring manager',
    path: '/',
    async create() {
      await call('data|create_recurring', {
        description: 'streaming',
        amount: 99,
        type: 'expense',
        category: 'Subscriptions',
        accountId: 1,
        frequency: 'monthly',
        nextDueDate: '2026-04-30',
        autoConfirm: false,
      });
      return named('data|list_recurring', 'description', 'streaming');
    },
    remove: (id) => call('data|delete_recurring', { id, version: 1 }),
    async open(page) {
      await page.getByRole('button', { name: 'Recurring', exact: true }).click();
    },
    row: (page) =>
      page
        .getByRole('dialog', { name: 'Recurring' })
        .locator('.manager-row', { hasText: 'Streaming' }),
    press: (row) => row.getByRole('button', { name: 'Delete' }).click(),
    confirm: 'Delete recurring item?',
    refusal: "Couldn't delete: This recurring item no longer exists.",
  },
];

for (const each of cases)
  test(`${each.page}: deleting a record gone meanwhile is refused, the list read`, async () => {
    const id = await each.create();
    const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
    await page.goto(quor.url.replace('/?', `${each.path}?`));
    await each.open?.(page);
    const row = each.row(page);
    await row.waitFor();
    await each.remove(id);
    await each.press(row);
    const confirm = page.getByRole('alertdialog', { name: each.confirm });
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await toast(page, each.refusal).waitFor();
    await row.waitFor({ state: 'detached' });
    await page.close();
  });
