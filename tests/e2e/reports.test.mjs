// The reports page over the loopback mode on a small ledger worked by hand, with today fixed
// at 31 March 2026 by the core's clock:
//   Main Account (card 1, from 0) and Savings (from 1000, hidden)
//   2026-01-15  income    5000  Salary     Main
//   2026-02-10  expense    -80  Groceries  Main
//   2026-02-20  expense   -200  Fuel       Main
//   2026-03-05  expense    -70  Groceries  Main
//   2026-03-10  expense    -70  Books      Savings
//   2026-03-20  income     100  Refund     no card
//   2026-03-30  transfer   300             Main to Savings
//   2026-03-31  expense    -50  Dining     Main
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor, text } from './harness.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

async function program() {
  const quor = await startQuor({ env: { QUOR_TODAY: '2026-03-31' } });
  async function call(command, args = {}) {
    const { status, body } = await quor.call(`plugin:${command}`, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  return { quor, call };
}

async function seed(quor, call) {
  const card = { name: 'Savings', type: 'savings', color: '#4ade80', startingBalance: 1000 };
  const savings = (await call('data|create_account', card)).lastInsertId;
  const shown = await quor.shown('data|list_accounts', savings);
  await call('data|set_account_hidden', { ...shown, hidden: true });
  const rows = [
    ['2026-01-15', 5000, 'income', 'Salary', 1],
    ['2026-02-10', -80, 'expense', 'Groceries', 1],
    ['2026-02-20', -200, 'expense', 'Fuel', 1],
    ['2026-03-05', -70, 'expense', 'Groceries', 1],
    ['2026-03-10', -70, 'expense', 'Books', savings],
    ['2026-03-20', 100, 'income', 'Refund', null],
    ['2026-03-31', -50, 'expense', 'Dining', 1],
  ];
  for (const [date, amount, type, category, accountId] of rows) {
    const row = { date, description: category, amount, type, category, accountId };
    await call('data|add_transaction', row);
  }
  const transfer = { date: '2026-03-30', fromAccountId: 1, toAccountId: savings, amount: 300 };
  await call('data|create_transfer', transfer);
}

async function openReports(quor) {
  const page = await browser.newPage();
  await page.goto(`${quor.base}reports?token=${quor.token}`);
  return page;
}

const chosen = (page) => page.locator('.report-period[aria-pressed="true"]');

test('without transactions the page says so', async () => {
  const { quor } = await program();
  const page = await openReports(quor);
  await page
    .getByText('No transactions yet — reports will appear here once you log some activity.')
    .waitFor();
  assert.equal(await text(chosen(page)), 'Last 6 Months');
  await page.close();
  assert.equal(await quor.stop(), 0);
});

describe('a small ledger worked by hand', () => {
  let quor;
  let call;

  before(async () => {
    ({ quor, call } = await program());
    await seed(quor, call);
  });

  after(async () => {
    assert.equal(await quor?.stop(), 0);
  });

  const report = (period, customStart = '', customEnd = '') =>
    call('reports|compute_report', { period, customStart, customEnd });

  test('the figures of several periods', async () => {
    const today = await report('today');
    assert.deepEqual(today.buckets, [{ key: '2026-03-31', endKey: '2026-03-31' }]);
    const dayBefore = { date: '2026-03-30', netWorth: 5680, accounts: [4350, 1230] };
    assert.deepEqual(today.startPoint, dayBefore);
    assert.deepEqual([today.netWorth, today.expenses], [[5630], [50]]);

    const month = await report('this-month');
    const endOfFebruary = { date: '2026-02-28', netWorth: 5720, accounts: [4720, 1000] };
    assert.deepEqual(month.startPoint, endOfFebruary);
    assert.deepEqual([month.income, month.expenses], [[100], [190]]);
    assert.deepEqual(month.categories, [
      { category: 'Books', amount: 70 },
      { category: 'Groceries', amount: 70 },
      { category: 'Dining', amount: 50 },
    ]);

    const six = await report('6mo');
    assert.equal(six.startPoint, null);
    assert.deepEqual(six.netWorth, [1000, 1000, 1000, 6000, 5720, 5630]);
    assert.deepEqual(six.expenses, [0, 0, 0, 0, 280, 190]);
    assert.deepEqual(
      six.accounts.map((card) => [card.name, card.balances.at(-1)]),
      [['Main Account', 4300], ['Savings', 1230]],
    );
    assert.deepEqual(six.monthVsMonth.rows, [
      { category: 'Books', last: 0, this: 70, change: null },
      { category: 'Groceries', last: 80, this: 70, change: -13 },
      { category: 'Dining', last: 0, this: 50, change: null },
      { category: 'Fuel', last: 200, this: 0, change: -100 },
    ]);

    const reversed = await report('custom', '2026-05-10', '2026-03-01');
    assert.deepEqual([reversed.buckets, reversed.categories], [[], []]);
    assert.equal(reversed.startPoint.date, '2026-05-09');

    const refused = await quor.call('plugin:reports|compute_report', {
      period: 'custom',
      customStart: '2026-02-30',
    });
    assert.equal(refused.status, 400);
    const words = 'The custom start must be a date written YYYY-MM-DD, not "2026-02-30"';
    assert.equal(refused.body, words);
  });

  test('the period bar, the month comparison and the custom empty state', async () => {
    const page = await openReports(quor);
    await page.getByRole('region', { name: 'Net Worth Over Time' }).locator('canvas').waitFor();
    assert.equal(await text(chosen(page)), 'Last 6 Months');
    const rows = page.locator('.report-months li');
    assert.deepEqual(await rows.locator('.report-month-category').allTextContents(), [
      'Books',
      'Groceries',
      'Dining',
      'Fuel',
    ]);
    const groceries = rows.nth(1);
    const lastMonth = await text(groceries.locator('.report-month-last'));
    assert.equal(lastMonth, `${await money(page, 80)} →`);
    assert.equal(await text(groceries.locator('.report-change')), '-13%');
    assert.match(await groceries.locator('.report-change').getAttribute('class'), /is-down/);
    assert.equal(await text(rows.nth(0).locator('.report-change')), 'new');
    assert.equal(await text(rows.nth(3).locator('.report-change')), '-100%');
    const balances = page.getByRole('region', { name: 'Balance by Account Over Time' });
    assert.equal(await balances.count(), 1);

    await page.getByRole('button', { name: 'Custom' }).click();
    await page.getByLabel('Custom start').fill('2026-05-10');
    await page.getByLabel('Custom end').fill('2026-03-01');
    await page.getByText('No expenses in this period.').waitFor();
    assert.equal(await text(chosen(page)), 'Custom');

    // Away and back: the period starts over.
    await page.getByRole('link', { name: 'Journal' }).click();
    await page.getByRole('link', { name: 'Reports' }).click();
    await page.getByRole('region', { name: 'Net Worth Over Time' }).waitFor();
    assert.equal(await text(chosen(page)), 'Last 6 Months');
    assert.equal(await page.getByLabel('Custom start').count(), 0);
    await page.close();
  });
});
