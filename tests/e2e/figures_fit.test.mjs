// Figures as large as the program takes them (a balance near R 1 000 000 000 000) and lists as
// long as a month holds, at 1280 and 1920 px: no figure is cut at a box's edge, broken over two
// lines or run out of its box, which would make it read as another number; the dashboard's tab
// list keeps its column heads and its footer ("9 total", "View all") in view.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor } from './harness.mjs';

let quor;
let browser;
const SIZES = [
  [1280, 800],
  [1920, 1080],
];

const ok = async (command, args = {}) => {
  const { status, body } = await quor.call(`plugin:${command}`, args);
  assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
  return body;
};

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2026-03-15' } });
  browser = await launchBrowser();
  const largest = 999999999999.99;
  const card = (name, type, color, startingBalance) =>
    ok('data|create_account', { name, type, color, startingBalance });
  await card('Savings Vault', 'savings', '#4ade80', 987654321012.34);
  await card('Home Loan', 'credit', '#fb7185', -largest);
  const entry = (description, amount, type, category) =>
    ok('data|add_transaction', { date: '2026-03-14', description, amount, type, category, accountId: 1 });
  await entry('Lottery', largest, 'income', 'Salary');
  await entry('Yacht', -largest, 'expense', 'Groceries');
  for (let n = 1; n <= 7; n += 1) await entry(`Coffee ${n}`, -n, 'expense', 'Groceries');
  await ok('data|create_budget', { category: 'Groceries', monthlyLimit: largest });
  await ok('data|create_savings_goal', {
    name: 'Moon base',
    targetAmount: largest,
    targetDate: null,
    accountId: null,
    manualAmount: 987654321012.34,
  });
  await ok('data|create_asset', {
    name: 'Island',
    category: 'appreciating',
    assetType: 'Property',
    purchasePrice: largest,
    purchaseDate: '2025-01-01',
    currentValue: 987654321012.34,
    accountId: null,
    notes: null,
    year: null,
    model: null,
    mileage: null,
    areaSqm: null,
    valueKnown: true,
  });
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

// Every amount of money the page shows that is cut, broken over lines or out of its box: where
// its characters lie, against its own element, the nearest box drawn around it and every
// ancestor that clips.
function cutFigures() {
  const money = /-?[R][\s\u00a0\u202f]\d{1,3}([\s\u00a0\u202f]\d{3})*,\d\d/g;
  const faults = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!element.getClientRects().length) continue;
    for (const match of node.textContent.matchAll(money)) {
      const range = document.createRange();
      range.setStart(node, match.index);
      range.setEnd(node, match.index + match[0].length);
      const text = range.getBoundingClientRect();
      const outside = (box) => text.left < box.left - 1 || text.right > box.right + 1;
      const style = getComputedStyle(element);
      const where = [];
      if (new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size > 1)
        where.push('broken over lines');
      if (element.scrollWidth > element.clientWidth + 1 && style.overflowX !== 'visible')
        where.push('cut by its own element');
      const box = element.closest('.surface, .card-tile, .strip-card, td');
      if (box && outside(box.getBoundingClientRect())) where.push(`out of .${box.className || 'td'}`);
      for (let above = element.parentElement; above; above = above.parentElement)
        if (getComputedStyle(above).overflowX !== 'visible' && outside(above.getBoundingClientRect()))
          where.push(`cut by .${above.className}`);
      if (where.length) faults.push(`${match[0]}: ${where.join(', ')}`);
    }
  }
  return faults;
}

test('no figure is cut, broken or run out of its box, at 1280 and 1920 px', async () => {
  for (const [width, height] of SIZES) {
    const page = await browser.newPage({ viewport: { width, height } });
    // Each page with a figure of twelve digits that shows once it has loaded.
    for (const [path, shown] of [
      ['/', 'Savings Vault'],
      ['/accounts', 'Savings Vault'],
      ['/transactions', 'Lottery'],
      ['/budgets', 'Groceries'],
      ['/goals', 'Moon Base'],
      ['/assets', 'Island'],
      ['/debts', 'Home Loan'],
    ]) {
      await page.goto(quor.url.replace('/?', `${path}?`));
      await page.locator('.main-area').getByText(shown).first().waitFor();
      await page.waitForLoadState('networkidle');
      assert.deepEqual(await page.evaluate(cutFigures), [], `${path} at ${width} px`);
    }
    await page.goto(quor.url);
    for (const tab of ['Budgets', 'Goals', 'Assets', 'Debts']) {
      await page.getByRole('tab', { name: tab }).click();
      await page.locator('.tab-content').getByText(/R\s\d/).first().waitFor();
      assert.deepEqual(await page.evaluate(cutFigures), [], `the ${tab} tab at ${width} px`);
    }
    await page.close();
  }
});

test("the dashboard's tab list keeps its heads and footer in view without scrolling", async () => {
  for (const [width, height] of SIZES) {
    const page = await browser.newPage({ viewport: { width, height } });
    await page.goto(quor.url);
    const area = page.locator('.tab-content');
    const footer = area.locator('.tab-footer', { hasText: '9 total' });
    await footer.waitFor();
    const scroll = await area.evaluate((content) => content.scrollHeight - content.clientHeight);
    assert.ok(scroll <= 0, `the list scrolls by ${scroll} px at ${width}×${height}`);
    const box = await area.boundingBox();
    for (const shown of [area.locator('thead'), area.locator('tbody tr').last(), footer]) {
      const part = await shown.boundingBox();
      assert.ok(part.y >= box.y - 0.5 && part.y + part.height <= box.y + box.height + 0.5);
    }
    await page.close();
  }
});
