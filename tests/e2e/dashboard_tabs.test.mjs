// The dashboard's Subscriptions and Cash Flow tabs on a small ledger, today fixed at Sunday
// 31 August 2025: the core's figures through the loopback mode, worked out by hand, and the
// tabs that show them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2025-08-31' } });
  browser = await launchBrowser();
  const expense = (date, description, amount) =>
    ok('data|add_transaction', { date, description, amount: -amount, type: 'expense' });
  const netflix = ['2025-03-05', '2025-04-05', '2025-05-05', '2025-06-05', '2025-07-05', '2025-08-05'];
  for (const date of netflix) await expense(date, `NETFLIX.COM ${date.replaceAll('-', '')}`, 199);
  for (const date of ['2025-08-04', '2025-08-11', '2025-08-18', '2025-08-25'])
    await expense(date, 'Car wash', 80);
  await ok('data|add_transaction', {
    date: '2025-08-25',
    description: 'Salary',
    amount: 32000,
    type: 'income',
  });
  const item = (description, amount, type, frequency, nextDueDate, more = {}) =>
    ok('data|create_recurring', { description, amount, type, frequency, nextDueDate, ...more });
  await item('Car wash', 80, 'expense', 'weekly', '2025-09-01');
  await item('Netflix.com', 199, 'expense', 'monthly', '2025-09-05', {
    isBill: true,
    autoConfirm: true,
    provider: 'Netflix SA',
  });
  await item('Salary', 32000, 'income', 'monthly', '2025-09-25');
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function ok(command, args = {}) {
  const answer = await quor.call(`plugin:${command}`, args);
  assert.equal(answer.status, 200, `${command}: ${JSON.stringify(answer.body)}`);
  return answer.body;
}

async function openTabs() {
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(quor.url);
  // The dashboard opens on the Recent tab.
  await page.getByRole('tab', { name: 'Subscriptions' }).click();
  return page;
}

// What the user reads, laid out: separate boxes and lines come apart by a blank, and the
// small headings are in capitals.
const text = async (locator) => (await locator.innerText()).replace(/\s+/g, ' ').trim();

const rows = async (page, selector) =>
  Promise.all((await page.locator(selector).all()).map((row) => text(row)));

test('the core answers the hand-worked figures through the loopback mode', async () => {
  const found = await ok('dashboard|detect_subscriptions');
  assert.deepEqual(
    found.patterns.map((p) => [p.description, p.frequency, p.count, p.linkedRecurringId]),
    [
      ['Car wash', 'weekly', 4, 1],
      ['NETFLIX.COM 20250305', 'monthly', 6, 2],
    ],
  );
  assert.equal(found.totalMonthly.toFixed(2), '545.67');
  // The salary is listed but costs nothing.
  assert.equal(found.recurring.length, 3);
  assert.equal(found.recurringMonthlyTotal.toFixed(2), '545.67');

  // The posted salary and car washes are occurrences of active items, which enter on their due
  // dates alone; the Netflix rows are no occurrence of "Netflix.com" (their descriptions
  // differ), so their 199 on Monday 5 May spread over the window's 25 Mondays: 7.96 a Monday.
  // Monday 1 September has the car wash due instead of the rate.
  const forecast = await ok('dashboard|build_forecast');
  assert.equal(forecast.startingValue, 30486);
  assert.deepEqual(forecast.points[1], {
    date: '2025-09-01',
    balance: 30406,
    income: 0,
    expenses: 80,
    recurringExpenses: -80,
  });
  assert.equal(forecast.points[8].expenses, 7.96);
  // The salary once, on 25 September; Net and the balance's change are one figure.
  assert.deepEqual(forecast.totals.days30, {
    income: 32000,
    expenses: 471.53,
    net: 31528.47,
    balanceChange: 31528.47,
  });
});

test('the Subscriptions tab lists the items and patterns, filtered by class', async () => {
  const page = await openTabs();
  const tab = page.getByRole('tabpanel');
  await tab.getByText('Configured Recurring (3)').waitFor();
  assert.deepEqual(await rows(page, '.recurring-row'), [
    `Car wash weekly · Next: 2025-09-01 -${await money(page, 80)}/wk`,
    `Netflix.comBillAuto monthly · Next: 2025-09-05 · Netflix SA -${await money(page, 199)}/mo`,
    `Salary monthly · Next: 2025-09-25 +${await money(page, 32000)}/mo`,
  ]);
  assert.equal(
    await text(tab.locator('.recurring-total')),
    `Total configured monthly ${await money(page, 545.67)}/mo`,
  );
  assert.equal(
    await text(tab.locator('.tab-figures')),
    `MONTHLY COST ${await money(page, 545.67)} ANNUAL COST ${await money(page, 6548)} ` +
      'SUBSCRIPTIONS 2',
  );
  const netflix =
    `NETFLIX.COM 20250305Recurring Monthly 6 charges in 6 months ` +
    `First: 2025-03-05 · Last: 2025-08-05 · Avg every 31 days ` +
    `${await money(page, 199)}/mo ${await money(page, 2388)}/yr`;
  assert.equal((await rows(page, '.pattern-row'))[1], netflix);

  const filter = (name) => tab.getByRole('button', { name, exact: true }).click();
  await filter('Monthly');
  assert.deepEqual(await rows(page, '.pattern-row'), [netflix]);
  await filter('Yearly');
  assert.deepEqual(await rows(page, '.pattern-row'), []);
  // The figures cover every pattern whatever the filter.
  assert.match(await text(tab.locator('.tab-figures')), /SUBSCRIPTIONS 2$/);

  // Leaving the tab discards it: back on it, the filter is "All" again.
  await page.getByRole('tab', { name: 'Cash Flow' }).click();
  await page.getByRole('tab', { name: 'Subscriptions' }).click();
  await tab.locator('.pattern-row').first().waitFor();
  assert.equal(await tab.getByRole('button', { name: 'All' }).getAttribute('aria-pressed'), 'true');
  assert.equal((await rows(page, '.pattern-row')).length, 2);
  await page.close();
});

test('the Cash Flow tab shows the totals and switches the range', async () => {
  const page = await openTabs();
  await page.getByRole('tab', { name: 'Cash Flow' }).click();
  const tab = page.getByRole('tabpanel');
  await tab.locator('.range-box').first().waitFor();
  assert.equal(
    await text(tab.locator('.range-box').first()),
    `30 DAYS In ${await money(page, 32000)} Out -${await money(page, 471.53)} ` +
      `Net ${await money(page, 31528.47)}`,
  );
  await tab.locator('canvas').waitFor();
  const balance = () => text(tab.locator('.projected-balance'));
  assert.match(await balance(), new RegExp(` Day 30 .*▲ ${await money(page, 31528.47)} over 30 days$`));
  assert.match(await balance(), new RegExp(`^PROJECTED BALANCE Today ${await money(page, 30486)}`));

  await tab.getByRole('button', { name: '90 days' }).click();
  assert.match(await balance(), / Day 90 .* over 90 days$/);
  // Back on the tab, the range is 30 days again.
  await page.getByRole('tab', { name: 'Subscriptions' }).click();
  await page.getByRole('tab', { name: 'Cash Flow' }).click();
  assert.match(await balance(), /▲ .* over 30 days$/);
  await page.close();
});

test('a failed read is reported, never shown as an empty tab', async () => {
  const db = await ok('sql|load', { db: 'sqlite:ploverbook.db' });
  await ok('sql|execute', { db, query: 'ALTER TABLE recurring_transactions RENAME TO kept', values: [] });
  const page = await openTabs();
  const toast = (words) => page.locator('.toast', { hasText: words });
  await toast('Failed to load subscriptions: ').waitFor();
  await page.getByText('No recurring patterns detected from transaction history.').waitFor();
  await page.getByRole('tab', { name: 'Cash Flow' }).click();
  await toast("Couldn't build the forecast: ").waitFor();
  assert.equal(await page.getByText('No transactions to project yet.').count(), 0);
  await ok('sql|execute', { db, query: 'ALTER TABLE kept RENAME TO recurring_transactions', values: [] });
  await page.close();
});

// A ledger with more patterns than a screen holds: the list draws its first fifty and the next
// ones as it is scrolled to its end; the figures count them all from the start.
test('a long list of patterns is drawn as it is scrolled', async () => {
  const db = await ok('sql|load', { db: 'sqlite:ploverbook.db' });
  await ok('sql|execute', {
    db,
    query:
      'WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)' +
      " INSERT INTO transactions (date, description, amount, type) SELECT d, 'Service ' || i," +
      " -(10 + i), 'expense' FROM n, (SELECT '2025-06-10' AS d UNION ALL SELECT '2025-07-10')",
    values: [],
  });
  const page = await openTabs();
  const tab = page.getByRole('tabpanel');
  await tab.locator('.pattern-row').first().waitFor();
  assert.match(await text(tab.locator('.tab-figures')), /SUBSCRIPTIONS 122$/);
  assert.equal(await tab.locator('.pattern-row').count(), 50);
  for (let tries = 0; tries < 50 && (await tab.locator('.pattern-row').count()) < 122; tries += 1) {
    await tab.locator('.pattern-row').last().scrollIntoViewIfNeeded();
    await page.waitForTimeout(50);
  }
  assert.equal(await tab.locator('.pattern-row').count(), 122);
  await page.close();
});
