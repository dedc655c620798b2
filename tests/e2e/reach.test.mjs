// Every action of a card and of a register row stays inside what shows it, in a window of
// 1280 px and wider: a seven-digit balance or amount must not push a button past the card's
// edge or the register's, and the dashboard's tab panel ends above the dock.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor();
  browser = await launchBrowser();
  const ok = async (command, args) => {
    const { status, body } = await quor.call(`plugin:data|${command}`, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  };
  const savings = await ok('create_card', { name: 'Emergency Savings Pocket', type: 'savings' });
  const cheque = await ok('create_card', { name: 'Cheque', type: 'checking' });
  const rows = [
    ['Bonus for the whole year', 1250000, 'income', savings.id],
    ['Rent', -8500, 'expense', cheque.id],
    ['A new car', -1250000, 'expense', cheque.id],
  ];
  for (const [description, amount, type, accountId] of rows)
    await ok('add_transaction', { date: '2026-02-01', description, amount, type, accountId });
  // A transfer row shows "Edit transfer".
  await ok('create_transfer', {
    date: '2026-02-02',
    fromAccountId: savings.id,
    toAccountId: cheque.id,
    amount: 100,
  });
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

const WIDTHS = [1280, 1440, 1920];

// Whether `inner` lies wholly inside `outer`, within half a pixel.
function inside(inner, outer) {
  return (
    inner.x >= outer.x - 0.5 &&
    inner.y >= outer.y - 0.5 &&
    inner.x + inner.width <= outer.x + outer.width + 0.5 &&
    inner.y + inner.height <= outer.y + outer.height + 0.5
  );
}

// Each box of `selector` inside its nearest `container`, and the container inside the window.
async function outOfReach(page, selector, container) {
  return page.evaluate(
    ({ selector, container }) => {
      const fits = (inner, outer) =>
        inner.left >= outer.left - 0.5 &&
        inner.top >= outer.top - 0.5 &&
        inner.right <= outer.right + 0.5 &&
        inner.bottom <= outer.bottom + 0.5;
      const window_ = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
      const faults = [];
      for (const element of document.querySelectorAll(selector)) {
        const box = element.getBoundingClientRect();
        const holder = element.closest(container).getBoundingClientRect();
        const name = element.getAttribute('aria-label') || element.textContent.trim();
        if (!fits(box, holder)) faults.push(`${name} outside its ${container}`);
        if (!fits(holder, window_)) faults.push(`${container} of ${name} outside the window`);
        // A text cut by its cell shows only part of itself.
        if (element.scrollWidth > element.clientWidth + 1) faults.push(`${name} cut`);
      }
      return faults;
    },
    { selector, container },
  );
}

test('a card at R 1 250 000 keeps its balance and its four buttons inside it', async () => {
  for (const width of WIDTHS) {
    const page = await browser.newPage({ viewport: { width, height: 800 } });
    await page.goto(quor.url);
    const card = page.locator('.strip-card', { hasText: 'Emergency Savings Pocket' });
    await card.waitFor();
    assert.deepEqual(await outOfReach(page, '.strip-card .strip-button, .strip-balance', '.strip-card'), []);
    // Its Delete is the one way to delete the card: a press on it asks first.
    await page.getByRole('button', { name: 'Delete Emergency Savings Pocket' }).click();
    await page.getByRole('alertdialog', { name: 'Delete account?' }).waitFor();
    await page.close();
  }
});

test("every register row's actions and full amount show at 1280 px and wider", async () => {
  for (const width of WIDTHS) {
    const page = await browser.newPage({ viewport: { width, height: 800 } });
    await page.goto(quor.url.replace('/?', '/transactions?'));
    await page.getByRole('button', { name: 'Allocate income' }).waitFor();
    const faults = await outOfReach(page, '.tx-actions button, .tx-amount', '.tx-table');
    assert.deepEqual(faults, [], `at ${width} px`);
    // And on one line: a row's actions do not wrap.
    const lines = await page
      .locator('.tx-actions')
      .evaluateAll((cells) =>
        cells.map((cell) => new Set([...cell.children].map((button) => button.offsetTop)).size),
      );
    assert.ok(lines.every((count) => count === 1), `at ${width} px: ${lines}`);
    const amounts = await page.locator('.tx-amount').allTextContents();
    assert.ok(amounts.some((amount) => /1 250 000,00/.test(amount.replace(/\s/g, ' '))));
    await page.close();
  }
});

// The panel takes the height the rows above it leave: in a tall window the page needs no
// scrolling, in a low one it scrolls just far enough to show the whole panel above the dock, and
// in both the Recent tab's last row and its footer are in view.
test('the dashboard tab panel ends above the dock with its last row and footer in view', async () => {
  for (const [width, height, scrolls] of [
    [1920, 1080, false],
    [1440, 900, false],
    [1280, 800, true],
  ]) {
    const page = await browser.newPage({ viewport: { width, height } });
    await page.goto(quor.url);
    const footer = page.locator('.tab-footer', { hasText: 'total' });
    await footer.waitFor();
    const main = page.locator('.main-area');
    const overflow = await main.evaluate((area) => area.scrollHeight - area.clientHeight);
    assert.equal(overflow > 0, scrolls, `at ${width}×${height} the page overflows by ${overflow}`);
    await main.evaluate((area) => area.scrollTo(0, area.scrollHeight));
    const area = await main.boundingBox();
    const dock = await page.locator('.dock').boundingBox();
    assert.ok(area.y + area.height <= dock.y + 0.5, 'the main area runs under the dock');
    for (const shown of [
      page.locator('.dashboard-tabs'),
      page.locator('.tab-content li, .tab-content tr').last(),
      footer,
    ])
      assert.ok(inside(await shown.boundingBox(), area), `at ${width}×${height}`);
    await page.close();
  }
});
