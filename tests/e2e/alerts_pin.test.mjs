// The PIN lock and the notifications in the frame, over the loopback mode, on a fixed day.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor } from './harness.mjs';

const TODAY = { QUOR_TODAY: '2026-05-15', TZ: 'Africa/Johannesburg' };
const PIN = '2468';

let quor;
let browser;

before(async () => {
  quor = await startQuor({ env: TODAY });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function ok(command, args = {}, on = quor) {
  const answer = await on.call(`plugin:${command}`, args);
  assert.equal(answer.status, 200, `${command}: ${JSON.stringify(answer.body)}`);
  return answer.body;
}

function expense(date, amount, extra = {}) {
  return ok('data|add_transaction', {
    date,
    description: 'Spend',
    amount: -amount,
    type: 'expense',
    accountId: 1,
    ...extra,
  });
}

async function open(path = '/', setUp) {
  const page = await browser.newPage();
  await setUp?.(page);
  await page.goto(`${quor.base}${path.slice(1)}?token=${quor.token}`);
  return page;
}

// Answers one command's calls from `answer(route, call)`, the others go through.
function routeCommand(page, command, answer) {
  let calls = 0;
  return page.route(`**/ipc/${encodeURIComponent(command)}`, (route) => answer(route, ++calls));
}

// Lets the page finish handling an answer it has just received.
const settle = (page) => page.evaluate(() => new Promise((done) => setTimeout(done, 100)));

const lockScreen = (page) => page.getByRole('dialog', { name: 'Enter PIN to unlock' });
const badge = (page) => page.locator('.top-buttons .badge');

async function typePin(page, pin) {
  const field = lockScreen(page).getByLabel('Enter PIN to unlock');
  await field.pressSequentially(pin);
  return field;
}

const OVER_BUDGET = {
  key: 'budget-over-1-2026-05',
  severity: 'warning',
  title: 'Over budget: Groceries',
  detail:
    "You've spent past your Groceries limit this month - over by a real amount, not just close to it.",
  href: '/budgets',
};

test('a month over budget and with fees: the badge, the popover and its rows', async () => {
  await ok('data|create_budget', { category: 'Groceries', monthlyLimit: 500 });
  await expense('2026-05-14', 600, { category: 'Groceries' });
  await expense('2026-05-13', 12.5, { category: 'Bank Fees', isFee: true });
  assert.deepEqual((await ok('alerts|refresh_alerts')).map((alert) => alert.key), [
    OVER_BUDGET.key,
    'fees-this-month-2026-05',
  ]);

  const page = await open('/');
  await badge(page).waitFor();
  assert.equal(await badge(page).textContent(), '2');
  await page.getByRole('button', { name: 'Notifications' }).click();
  const popover = page.getByRole('dialog', { name: 'Notifications' });
  assert.equal(await popover.locator('.popover-count').textContent(), '2 active');
  const rows = popover.locator('li');
  assert.deepEqual(await rows.evaluateAll((items) => items.map((item) => item.className)), [
    'alert-row alert-warning',
    'alert-row alert-info',
  ]);
  const first = rows.nth(0).getByRole('link');
  assert.equal(await first.getAttribute('href'), OVER_BUDGET.href);
  assert.equal(await first.locator('.alert-title').textContent(), OVER_BUDGET.title);
  assert.equal(await first.locator('.alert-detail').textContent(), OVER_BUDGET.detail);
  assert.equal(
    await rows.nth(1).locator('.alert-title').textContent(),
    "You've paid 12,50 in bank fees this month",
  );

  // A row's link closes the popover and goes to its page.
  await rows.nth(1).getByRole('link').click();
  await page.waitForURL(`${quor.base}transactions`);
  assert.equal(await popover.count(), 0);
  await page.close();
});

test('Dismiss removes the row and lowers the badge, and the alert stays away this month', async () => {
  const page = await open('/');
  await badge(page).waitFor();
  await page.getByRole('button', { name: 'Notifications' }).click();
  const popover = page.getByRole('dialog', { name: 'Notifications' });
  await popover.getByRole('button', { name: 'Dismiss' }).first().click();
  await popover.locator('li').nth(1).waitFor({ state: 'detached' });
  assert.equal(await badge(page).textContent(), '1');
  assert.equal(await popover.count(), 1, 'the popover stays open');
  assert.equal(new URL(page.url()).pathname, '/', 'no link is followed');
  assert.deepEqual(await popover.locator('.alert-title').allTextContents(), [
    "You've paid 12,50 in bank fees this month",
  ]);
  await page.close();

  const keys = (await ok('alerts|refresh_alerts')).map((alert) => alert.key);
  assert.deepEqual(keys, ['fees-this-month-2026-05']);

  // In June the same budget alerts again under June's key.
  await expense('2026-06-08', 501, { category: 'Groceries' });
  const june = await startQuor({
    env: { ...TODAY, QUOR_TODAY: '2026-06-10', XDG_DATA_HOME: quor.dataHome },
  });
  try {
    const alerts = await ok('alerts|refresh_alerts', {}, june);
    assert.deepEqual(alerts[0], { ...OVER_BUDGET, key: 'budget-over-1-2026-06' });
  } finally {
    await june.stop();
  }
});

test('a failed refresh keeps the list; a slow older answer never replaces a newer one', async () => {
  let releaseFirst;
  const firstHeld = new Promise((done) => (releaseFirst = done));
  const page = await open('/', (page) =>
    routeCommand(page, 'plugin:alerts|refresh_alerts', async (route, call) => {
      // The mount's refresh answers last, with the empty list of an older moment.
      if (call === 1) {
        await firstHeld;
        return route.fulfill({ json: [] });
      }
      if (call === 3) return route.fulfill({ status: 400, body: 'database is locked' });
      return route.continue();
    }),
  );
  const refreshAnswered = () =>
    page.waitForResponse((response) => response.url().includes('refresh_alerts'));
  await page.locator('nav.dock').waitFor();
  await page.getByRole('link', { name: 'Budgets' }).click();
  await badge(page).waitFor();

  const stale = refreshAnswered();
  releaseFirst();
  await stale;
  await settle(page);
  assert.equal(await badge(page).textContent(), '1');

  const failed = refreshAnswered();
  await page.getByRole('link', { name: 'Goals' }).click();
  await failed;
  await settle(page);
  assert.equal(await badge(page).textContent(), '1');
  await page.close();
});

test('with a PIN the pages stay covered until the start-up answer, then locked', async () => {
  await ok('pin|set_pin', { pin: PIN });
  let answer;
  const held = new Promise((done) => (answer = done));
  const page = await open('/', (page) =>
    routeCommand(page, 'plugin:pin|is_pin_set', async (route) => {
      await held;
      return route.continue();
    }),
  );
  await page.locator('nav.dock').waitFor({ state: 'attached' });
  assert.equal(await page.locator('nav.dock').isVisible(), false);
  assert.equal(await page.locator('.frame').evaluate((frame) => frame.inert), true);
  assert.equal(await lockScreen(page).count(), 0);

  answer();
  await lockScreen(page).waitFor();
  assert.equal(await page.locator('nav.dock').isVisible(), false);
  assert.equal(
    await page.evaluate(() => document.activeElement?.getAttribute('placeholder')),
    '••••',
    'the PIN field takes the focus',
  );
  await page.close();
});

test('the lock screen: digits only, at most 8, a wrong PIN, then the right one', async () => {
  const page = await open('/');
  const screen = lockScreen(page);
  await screen.waitFor();
  const unlock = screen.getByRole('button', { name: 'Unlock' });
  assert.equal(await screen.locator('.lock-caption').textContent(), 'Enter PIN to unlock');

  const field = await typePin(page, '1a2b3');
  assert.equal(await field.inputValue(), '123');
  assert.equal(await unlock.isDisabled(), true);
  await field.press('Enter');
  assert.equal(await screen.locator('.lock-error').count(), 0);

  await field.pressSequentially('456789');
  assert.equal(await field.inputValue(), '12345678', 'a ninth digit is dropped');
  await unlock.click();
  await screen.getByText('Incorrect PIN').waitFor();
  assert.equal(await field.inputValue(), '');
  assert.equal(await screen.count(), 1);

  await typePin(page, PIN);
  await field.press('Enter');
  await screen.waitFor({ state: 'detached' });
  assert.equal(await page.locator('nav.dock').isVisible(), true);
  assert.equal(await page.locator('.frame').evaluate((frame) => frame.inert), false);
  await page.close();
});

test('losing focus locks at once, closes the popovers and makes the pages inert', async () => {
  const page = await open('/');
  await typePin(page, PIN);
  await page.keyboard.press('Enter');
  await lockScreen(page).waitFor({ state: 'detached' });
  await page.getByRole('button', { name: 'Notifications' }).click();

  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await lockScreen(page).waitFor();
  assert.equal(await page.getByRole('dialog', { name: 'Notifications' }).count(), 0);
  assert.equal(await page.locator('.frame').evaluate((frame) => frame.inert), true);
  // Keys typed while locked never reach the pages' own listeners.
  const reached = page.evaluate(
    () =>
      new Promise((done) => {
        document.addEventListener('keydown', () => done(true), { once: true });
        setTimeout(() => done(false), 500);
      }),
  );
  await page.keyboard.press('x');
  assert.equal(await reached, false);
  await page.close();
});

test('a failed check shows why and lets the user try again', async () => {
  const page = await open('/', (page) =>
    routeCommand(page, 'plugin:pin|verify_pin', (route, call) =>
      call === 1 ? route.fulfill({ status: 400, body: 'database is locked' }) : route.continue(),
    ),
  );
  const field = await typePin(page, PIN);
  await field.press('Enter');
  const screen = lockScreen(page);
  await screen.getByText("Couldn't check the PIN: database is locked").waitFor();
  const unlock = screen.getByRole('button', { name: 'Unlock' });
  assert.equal(await unlock.isEnabled(), true);
  await unlock.click();
  await screen.waitFor({ state: 'detached' });
  await page.close();
});

test('the idle lock: 300,000 ms without input, restarted by input', async () => {
  const page = await open('/', (page) => page.clock.install());
  await typePin(page, PIN);
  await page.keyboard.press('Enter');
  await lockScreen(page).waitFor({ state: 'detached' });
  await page.clock.runFor(299_000);
  await page.mouse.move(20, 300);
  await page.clock.runFor(299_000);
  assert.equal(await lockScreen(page).count(), 0);
  await page.clock.runFor(1_000);
  await lockScreen(page).waitFor();
  await page.close();
});

test('a PIN set while the window is open arms the triggers without locking at once', async () => {
  assert.equal(await ok('pin|remove_pin', { pin: PIN }), true);
  const page = await open('/');
  await page.locator('nav.dock').waitFor();
  assert.equal(await lockScreen(page).count(), 0);

  await ok('pin|set_pin', { pin: '13579' });
  await page.evaluate(() => window.dispatchEvent(new Event('pin-changed')));
  await page.waitForTimeout(300);
  assert.equal(await lockScreen(page).count(), 0);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await lockScreen(page).waitFor();

  // Removing it elsewhere unlocks.
  assert.equal(await ok('pin|remove_pin', { pin: '13579' }), true);
  await page.evaluate(() => window.dispatchEvent(new Event('pin-changed')));
  await lockScreen(page).waitFor({ state: 'detached' });
  await page.close();
});
