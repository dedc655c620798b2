// The dashboard page on a small ledger, today fixed at Sunday 15 March 2026: the due recurring
// item posted on entry and told once, the boxes and ratios, the tab rows at a set height, the
// search, the deletes, the budgets' drag within their pinned group and every rail action.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor, text, toast } from './harness.mjs';

let quor;
let browser;

async function ok(command, args = {}) {
  const answer = await quor.call(`plugin:${command}`, args);
  assert.equal(answer.status, 200, `${command}: ${JSON.stringify(answer.body)}`);
  return answer.body;
}

const card = async (name, segment, startingBalance) =>
  (await ok('data|create_account', { name, type: 'cheque', color: '#22aa88', segment, startingBalance }))
    .lastInsertId;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2026-03-15' } });
  browser = await launchBrowser();
  const cheque = await card('Cheque', 'personal', 10000);
  const business = await card('Shop', 'business', 0);
  const hidden = await card('Stash', 'personal', 5000);
  await ok('data|set_account_hidden', { ...(await quor.shown('data|list_accounts', hidden)), hidden: true });
  const entry = (date, description, amount, type, category, accountId = cheque) =>
    ok('data|add_transaction', { date, description, amount, type, category, accountId });
  await entry('2026-03-01', 'Salary', 20000, 'income', 'Salary');
  await entry('2026-03-02', 'Invoice', 5000, 'income', 'Sales', business);
  await entry('2026-03-05', 'Groceries Spar', -300, 'expense', 'Groceries');
  await entry('2026-03-06', 'Fuel', -700, 'expense', 'Fuel');
  await entry('2026-02-10', 'Groceries Woolies', -900, 'expense', 'Groceries');
  // Due on 15 January, February and March: one item advanced, three rows posted.
  await ok('data|create_recurring', {
    description: 'Gym',
    amount: 100,
    type: 'expense',
    category: 'Health',
    accountId: cheque,
    frequency: 'monthly',
    autoConfirm: true,
    nextDueDate: '2026-01-15',
  });
  // Two bills that wait for the user, due since 10 March.
  for (const description of ['Netflix', 'Water'])
    await ok('data|create_recurring', {
      description,
      amount: 199,
      type: 'expense',
      category: 'Bills',
      accountId: cheque,
      frequency: 'monthly',
      autoConfirm: false,
      isBill: true,
      nextDueDate: '2026-03-10',
    });
  for (const [category, monthlyLimit] of [
    ['Groceries', 500],
    ['Fuel', 1000],
    ['Rent', 8000],
    ['Fun', 400],
  ])
    await ok('data|create_budget', { category, monthlyLimit });
  for (const id of [1, 2, 3]) await ok('data|set_budget_pinned', { id, version: 1, pinned: true });
  const asset = (name, currentValue, valueKnown) =>
    ok('data|create_asset', {
      name,
      category: 'depreciating',
      assetType: 'Vehicle',
      purchasePrice: 1500,
      purchaseDate: '2025-01-01',
      currentValue,
      accountId: null,
      notes: null,
      year: null,
      model: null,
      mileage: null,
      areaSqm: null,
      valueKnown,
    });
  await asset('Bike', 2000, true);
  await asset('Painting', 1000, false);
  for (const name of ['Holiday', 'Car', 'House', 'Bike fund'])
    await ok('data|create_savings_goal', {
      name,
      targetAmount: 10000,
      targetDate: null,
      accountId: null,
      manualAmount: 2500,
    });
  for (const id of [1, 2, 3]) await ok('data|set_goal_pinned', { id, version: 1, pinned: true });
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

// Tall enough that each list of the fixture shows whole: the tab panel takes the height that the
// rows above it leave.
async function openDashboard() {
  const page = await browser.newPage({ viewport: { width: 1440, height: 1200 } });
  await page.goto(quor.url);
  await page.locator('.recent-row').first().waitFor();
  return page;
}

const tab = (page, name) => page.getByRole('tab', { name, exact: true }).click();
const rowTexts = async (page, selector) =>
  Promise.all((await page.locator(selector).all()).map((row) => text(row.locator('.row-title'))));

// Cheque 10 000 + 20 000 − 300 − 700 − 900 − 3 × 100 = 27 800, the shop 5 000, the bike 2 000;
// the hidden card and the painting of unknown value count nowhere.
test('entry posts the due item once, tells it once and shows the figures', async () => {
  const page = await openDashboard();
  await toast(page, '1 recurring transaction auto-logged').waitFor();
  await page.waitForTimeout(1500);
  assert.equal(await page.locator('.toast', { hasText: 'auto-logged' }).count(), 1);
  const gym = await ok('data|list_transactions');
  assert.equal(gym.filter((row) => row.description === 'Gym').length, 3);

  const box = (label) => text(page.getByRole('group', { name: label }).locator('.dash-box-figure'));
  assert.equal(await text(page.locator('.net-worth-tile .dash-box-figure')), await money(page, 34800));
  assert.equal(await box('Balance'), await money(page, 34800));
  assert.equal(await box('Income'), await money(page, 25000));
  assert.equal(await box('Expenses'), await money(page, 2200));
  // Income 25 000, expenses this month 300 + 700 + 100 = 1 100: 95.6 % kept, 4.4 % spent.
  const ratio = (label) => text(page.getByRole('group', { name: label }).locator('.ratio-value'));
  assert.deepEqual(
    [await ratio('Savings Rate'), await ratio('Expense / Income'), await ratio('Debt / Income')],
    ['96%', '4%', '—'],
  );
  assert.equal(
    await text(page.getByRole('group', { name: 'Debt / Income' }).locator('.ratio-caption')),
    'Set a monthly payment on a credit card to see this',
  );

  await page.getByRole('button', { name: 'Business' }).click();
  assert.equal(await text(page.getByRole('group', { name: 'Business P&L' }).locator('.dash-box-figure')), await money(page, 5000));
  await page.close();

  const again = await openDashboard();
  await again.waitForTimeout(1500);
  assert.equal(await again.locator('.toast', { hasText: 'auto-logged' }).count(), 0);
  await again.close();
});

// 200 px: 5 Recent rows of 37, 3 budgets of 57, 2 assets of 73; 20 px still shows one row.
// The rows share the area with what stays in view beside them: the list's column heads, the
// figures above it, its footer. At 200 px a list shows as many rows as fit beside those, with
// no scrolling, and the room left is less than one more row (37 px on Recent, 57 on Budgets,
// 73 on Assets).
test('a tab shows as many rows as its content area holds beside its heads and footer', async () => {
  const page = await openDashboard();
  const height = (px) =>
    page.evaluate((value) => {
      const area = document.getElementById('dashboard-tab-panel');
      area.style.flex = 'none';
      area.style.height = `${value}px`;
    }, px);
  // The area's scrolling, and the room it leaves below its last part.
  const fill = () =>
    page.evaluate(() => {
      const area = document.getElementById('dashboard-tab-panel');
      const bottom = Math.max(...[...area.children].map((part) => part.getBoundingClientRect().bottom));
      return {
        scrolls: area.scrollHeight > area.clientHeight,
        room: area.getBoundingClientRect().bottom - bottom,
      };
    });
  await height(200);
  await page.locator('.recent-row').nth(5).waitFor({ state: 'detached' });
  assert.equal(await text(page.locator('.tab-footer span').first()), '8 total');
  for (const [name, selector, rowHeight] of [
    ['Recent', '.recent-row', 37],
    ['Budgets', '.budget-row', 57],
    ['Assets', '.asset-row', 73],
  ]) {
    await tab(page, name);
    await page.locator('.tab-footer').waitFor();
    await page.waitForTimeout(150);
    const { scrolls, room } = await fill();
    const shown = await page.locator(selector).count();
    assert.equal(scrolls, false, `${name} scrolls`);
    assert.ok(shown >= 1 && room < rowHeight, `${name}: ${shown} rows and ${room} px left`);
  }
  await height(20);
  await page.waitForFunction(() => document.querySelectorAll('.asset-row').length === 1);
  await tab(page, 'Recent');
  await page.waitForFunction(() => document.querySelectorAll('.recent-row').length === 1);
  await page.close();
});

test('the search filters Recent and Budgets, lower-cased and untrimmed; blank filters nothing', async () => {
  const page = await openDashboard();
  await page.getByRole('button', { name: 'Search', exact: true }).click();
  const field = page.getByPlaceholder('Search transactions...');
  await field.fill('GROC');
  await page.waitForFunction(() => document.querySelectorAll('.recent-row').length === 2);
  assert.equal(await text(page.locator('.tab-footer span').first()), '2 total');
  await tab(page, 'Budgets');
  assert.deepEqual(await rowTexts(page, '.budget-row'), ['Groceries']);
  await field.fill(' groc');
  await page.getByText('No budgets match " groc"').waitFor();
  await field.fill('   ');
  await page.waitForFunction(() => document.querySelectorAll('.budget-row').length === 4);
  await tab(page, 'Recent');
  await field.fill('zzz');
  await page.getByText('No transactions match "zzz"').waitFor();
  await page.getByRole('button', { name: 'Clear search' }).click();
  await page.locator('.tab-footer', { hasText: '8 total' }).waitFor();
  await page.close();
});

// The dashboard's reads a page sends, by command, as they leave.
function dashboardReads(page) {
  const sent = [];
  page.on('request', (request) => {
    const found = /plugin%3Adashboard%7C(\w+)$/.exec(request.url());
    if (found) sent.push({ command: found[1], args: JSON.parse(request.postData() ?? '{}') });
  });
  return sent;
}

// A read per key searched the whole ledger for every prefix, and the last key's rows came
// after all of them: the keys typed together give one read, of the whole word, and of the two
// lists it filters alone.
test('typing a search reads once, when the typing rests, the lists alone', async () => {
  const page = await openDashboard();
  const sent = dashboardReads(page);
  await page.getByRole('button', { name: 'Search', exact: true }).click();
  await page.getByPlaceholder('Search transactions...').pressSequentially('groc');
  await page.waitForFunction(() => document.querySelectorAll('.recent-row').length === 2);
  assert.deepEqual(
    sent.map(({ command, args }) => `${command} ${args.search}`),
    ['read_dashboard_lists groc'],
  );
  await page.close();
});

// The Recent tab's rows settle as the figures above it are drawn: the open reads every figure
// once, asking for as many rows as the window could show, and a taller window reads the lists
// alone, a lower one nothing.
test('an open reads one snapshot; the Recent rows then read the lists alone', async () => {
  const page = await browser.newPage({ viewport: { width: 1440, height: 700 } });
  const sent = dashboardReads(page);
  await page.goto(quor.url);
  await page.locator('.recent-row').first().waitFor();
  await page.waitForTimeout(800);
  assert.deepEqual(
    sent.map(({ command, args }) => `${command} ${args.recentLimit}`),
    [`load_dashboard ${Math.floor(700 / 37)}`],
  );
  sent.length = 0;
  await page.setViewportSize({ width: 1440, height: 600 });
  await page.waitForTimeout(500);
  await page.setViewportSize({ width: 1440, height: 1600 });
  await page.locator('.tab-footer', { hasText: '8 total' }).waitFor();
  await page.waitForFunction(() => document.querySelectorAll('.recent-row').length === 8);
  assert.deepEqual(
    sent.map(({ command }) => command),
    ['read_dashboard_lists'],
  );
  await page.close();
});

async function drag(page, row, from, to) {
  await page.locator(row, { hasText: from }).locator('.drag-handle').hover();
  await page.mouse.down();
  await page.locator(row, { hasText: to }).hover();
  await page.mouse.up();
}

// Three pinned rows and one not: the first pinned dragged onto the third becomes third; a drag
// onto the unpinned row changes nothing, on the page or in the store.
test('budgets and goals dragged within their pinned group move; across the groups nothing changes', async () => {
  const page = await openDashboard();
  for (const [name, row, [first, second, third, loose], stored] of [
    ['Budgets', '.budget-row', ['Groceries', 'Fuel', 'Rent', 'Fun'], async () =>
      (await ok('data|list_budgets')).map((budget) => budget.category)],
    ['Goals', '.goal-row', ['Holiday', 'Car', 'House', 'Bike fund'], async () =>
      (await ok('data|list_savings_goals')).map((goal) => goal.name)],
  ]) {
    await tab(page, name);
    const order = () => rowTexts(page, row);
    assert.deepEqual(await order(), [first, second, third, loose]);
    await drag(page, row, first, third);
    await page.waitForFunction(
      ([selector, top]) => document.querySelector(`${selector} .row-title`)?.textContent === top,
      [row, second],
    );
    assert.deepEqual(await order(), [second, third, first, loose]);
    await drag(page, row, second, loose);
    await page.waitForTimeout(500);
    assert.deepEqual(await order(), [second, third, first, loose]);
    assert.deepEqual(await stored(), [second, third, first, loose]);
  }
  await page.close();
});

test('a transaction, a budget and a goal are deleted after the confirmation', async () => {
  const page = await openDashboard();
  for (const [tabName, row, kind, label] of [
    ['Recent', '.recent-row', 'transaction', 'Fuel'],
    ['Budgets', '.budget-row', 'budget', 'Fun'],
    ['Goals', '.goal-row', 'goal', 'Holiday'],
  ]) {
    await tab(page, tabName);
    const target = page.locator(row, { hasText: label });
    await target.hover();
    await target.getByRole('button', { name: 'Delete' }).click();
    const dialog = page.getByRole('alertdialog', { name: `Delete ${kind}?` });
    assert.equal(
      await text(dialog.locator('p').first()),
      `This will permanently remove "${label}". This can't be undone.`,
    );
    await dialog.getByRole('button', { name: 'Delete' }).click();
    const capital = kind[0].toUpperCase() + kind.slice(1);
    await toast(page, `${capital} deleted`).waitFor();
    await target.waitFor({ state: 'detached' });
  }
  await page.close();
});

test('the rail has its fourteen actions in order, each opening its dialog', async () => {
  const page = await openDashboard();
  const rail = page.getByRole('navigation', { name: 'Dashboard actions' });
  const names = await rail.getByRole('button').evaluateAll((buttons) =>
    buttons.map((button) => button.getAttribute('aria-label')),
  );
  assert.deepEqual(names, [
    'New Income',
    'New Expense',
    'Transfer',
    'Windfall',
    'New Budget',
    'New Goal',
    'New Asset',
    'Manage Stores',
    'Manage Card Types',
    'Manage Purposes',
    'Recurring',
    'Income Allocation',
    'Add Debit Order',
    'New Policy',
  ]);
  const opened = {};
  for (const name of names) {
    await rail.getByRole('button', { name, exact: true }).click();
    const dialog = page.getByRole('dialog').last();
    await dialog.waitFor();
    opened[name] = await dialog.evaluate((element) => {
      const id = element.getAttribute('aria-labelledby');
      return (id && document.getElementById(id)?.textContent) || element.getAttribute('aria-label');
    });
    await page.mouse.click(8, 450);
    await page.getByRole('dialog').waitFor({ state: 'detached' });
  }
  assert.deepEqual(opened, {
    'New Income': '↑ New Income',
    'New Expense': '↓ New Expense',
    Transfer: '⇄ Transfer Between Cards',
    Windfall: 'Windfall Allocation',
    'New Budget': 'New Budget',
    'New Goal': 'New Goal',
    'New Asset': 'New Asset',
    'Manage Stores': 'Manage Stores',
    'Manage Card Types': 'Manage Card Types',
    'Manage Purposes': 'Manage Purposes',
    Recurring: 'Recurring',
    'Income Allocation': 'Income Allocation',
    'Add Debit Order': 'New Debit Order',
    'New Policy': 'New Policy',
  });
  await page.close();
});

test('a due bill is logged now or skipped, then no longer waits', async () => {
  const page = await openDashboard();
  const badge = page.getByRole('button', { name: 'Recurring', exact: true }).locator('.rail-badge');
  assert.equal(await text(badge), '2');
  await tab(page, 'Bills');
  for (const [bill, action, words] of [
    ['Netflix', 'Log now', 'Logged'],
    ['Water', 'Skip to next cycle', 'Skipped to next cycle'],
  ]) {
    const row = page.locator('.bill-row', { hasText: bill });
    await row.getByRole('button', { name: action }).click();
    await toast(page, words).waitFor();
    await row.getByRole('button', { name: action }).waitFor({ state: 'detached' });
  }
  await badge.waitFor({ state: 'detached' });
  // The logged occurrence carries its due date; the skipped one leaves no row.
  const posted = (await ok('data|list_transactions')).filter((row) => row.category === 'Bills');
  assert.deepEqual(
    posted.map((row) => [row.description, row.date]),
    [['Netflix', '2026-03-10']],
  );
  await page.close();
});
