// The debt planner and the goals page over the loopback mode, with today fixed (QUOR_TODAY) and
// fixtures put in through the core's commands.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor } from './harness.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

async function program() {
  const quor = await startQuor({ env: { QUOR_TODAY: '2026-05-15' } });
  async function ok(command, args = {}) {
    const { status, body } = await quor.call(`plugin:${command}`, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  async function card(name, type, startingBalance, terms = {}) {
    const id = (await ok('data|create_account', { name, type, color: '#3b82f6', startingBalance }))
      .lastInsertId;
    if (terms.rate !== undefined)
      await ok('data|set_account_interest', {
        ...(await quor.shown('data|list_accounts', id)),
        rate: terms.rate,
        interestType: 'compound',
        compoundFrequency: 'monthly',
      });
    if (terms.minimum !== undefined)
      await ok('data|set_account_credit_terms', {
        ...(await quor.shown('data|list_accounts', id)),
        creditLimit: null,
        minPaymentAmount: terms.minimum,
        minPaymentDueDate: null,
      });
    return id;
  }
  return { quor, ok, card };
}

async function open(quor, path) {
  const page = await browser.newPage({ viewport: { width: 1440, height: 1200 } });
  await page.goto(`${quor.base}${path.slice(1)}?token=${quor.token}`);
  return page;
}

// What a part of the page shows, blanks folded.
const text = async (locator) => (await locator.innerText()).replace(/\s+/g, ' ').trim();
const toast = (page, words) => page.locator('.toast:not(.leaving)', { hasText: words });
const failNext = (page, command, words) =>
  page.route(`**/ipc/${encodeURIComponent(command)}`, (route) =>
    route.fulfill({ status: 400, contentType: 'text/plain', body: words }),
  );

describe('the debt planner', () => {
  test('a hidden card in debt is no debt', async () => {
    const { quor, ok, card } = await program();
    try {
      const hidden = await card('Store card', 'credit', -900, { rate: 20, minimum: 50 });
      await ok('data|set_account_hidden', { ...(await quor.shown('data|list_accounts', hidden)), hidden: true });
      const page = await open(quor, '/debts');
      await page.getByText('No outstanding debts. Your accounts are all in the green.').waitFor();
      await page.getByText('No debts found. Debts are accounts with a negative balance.').waitFor();
      assert.equal(await text(page.locator('.plan-header-side')), '0 debts');
      await page.close();
    } finally {
      assert.equal(await quor.stop(), 0);
    }
  });

  test('events are added, switched and saved as a scenario drawn on the chart', async () => {
    const { quor, ok, card } = await program();
    try {
      await card('Home loan', 'loan', -5000, { rate: 12, minimum: 150 });
      await card('Store card', 'credit', -300, { rate: 24, minimum: 100 });
      await card('Visa', 'credit', -2000, { rate: 30, minimum: 100 });
      const page = await open(quor, '/debts');
      await page.getByText('Payoff Order').waitFor();
      assert.equal(await text(page.locator('.plan-header-side')), '3 debts');
      await page.getByLabel('Extra Monthly Payment').fill('200');
      await page.getByRole('button', { name: 'Avalanche' }).click();
      const order = page.locator('.debts-order li');
      await order.first().getByText('Visa').waitFor();
      assert.deepEqual(
        (await order.locator('.debts-paid-off').allTextContents()).map((t) => t.trim()),
        ['8 months', '4 months', '1y 9m'],
      );

      // A lump sum of 0 is refused without a word; 4 000 on the home loan in month 3 is kept.
      const form = page.locator('.debts-event-form');
      await form.getByLabel('Event', { exact: true }).selectOption({ label: 'Lump Sum' });
      await form.getByLabel('Month').fill('3');
      await form.getByLabel('Debt').selectOption({ label: 'Home loan' });
      await form.getByLabel('Amount (R)').fill('0');
      await page.getByRole('button', { name: 'Add event' }).click();
      await form.getByLabel('Amount (R)').fill('4000');
      await page.getByRole('button', { name: 'Add event' }).click();
      const events = page.locator('.debts-list', { hasText: 'Events' });
      await events.getByText('Events (1 active)').waitFor();
      assert.equal(await form.getByLabel('Amount (R)').inputValue(), '');
      assert.equal(
        await text(events.locator('li').first()),
        `M3 Home loan: ${await money(page, 4000)} lump ×`,
      );
      const working = page.locator('.debts-working');
      await working.getByText('8 months').waitFor();
      assert.match(await text(working), /^Working: 8 months 13mo faster · .* saves /);

      // Switched off, the working line and summary go and nothing can be saved.
      await events.locator('.debts-row').first().click();
      await events.getByText('Events (0 active)').waitFor();
      await working.waitFor({ state: 'detached' });
      assert.equal(await events.getByRole('button', { name: 'Save' }).isDisabled(), true);

      await events.locator('.debts-row').first().click();
      await events.getByRole('button', { name: 'Save' }).click();
      await events.getByRole('button', { name: 'Save', exact: true }).click();
      const scenarios = page.locator('.debts-list', { hasText: 'Scenarios' });
      await scenarios.getByText('Scenarios (1/1)').waitFor();
      assert.equal(await text(scenarios.locator('li')), 'Scenario 1 ×');
      await page.locator('.chart-box canvas').waitFor();
      await page.close();
    } finally {
      assert.equal(await quor.stop(), 0);
    }
  });
});

describe('the goals page', () => {
  let quor;
  let ok;

  before(async () => {
    let card;
    ({ quor, ok, card } = await program());
    await card('Savings', 'savings', 2500);
    await ok('goals|save_goal', {
      name: 'Trip',
      targetAmount: '1000',
      targetDate: '2026-05-14',
      accountId: null,
      currentAmount: '250',
      priority: 3,
    });
  });

  after(async () => {
    assert.equal(await quor?.stop(), 0);
  });

  test('/goals?new=1 opens the New Goal dialog, whose checks and save are the core', async () => {
    const page = await open(quor, '/goals');
    await page.getByText('Trip').waitFor();
    assert.equal(await page.getByRole('dialog').count(), 0);
    await page.goto(`${quor.base}goals?new=1&token=${quor.token}`);
    const dialog = page.getByRole('dialog', { name: 'New Goal' });
    await dialog.waitFor();
    await dialog.getByLabel('Name').fill('Emergency fund');
    await dialog.getByLabel('Target amount').fill('.');
    await dialog.getByRole('button', { name: 'Create Goal' }).click();
    await dialog.getByText('Enter a target amount greater than 0.').waitFor();
    // The page's copy starts over once a field the checks read changes.
    await dialog.getByLabel('Target amount').fill('20000');
    assert.equal(await dialog.getByRole('alert').count(), 0);
    await dialog.getByLabel('Track progress via').selectOption({ label: "Savings' balance" });
    await page
      .getByText("Progress will track that account's live balance - no manual entry needed.")
      .waitFor();
    await dialog.getByLabel('Priority (optional)').selectOption({ label: 'High' });
    await dialog.getByRole('button', { name: 'Create Goal' }).click();
    await toast(page, 'Goal created').waitFor();
    await dialog.waitFor({ state: 'detached' });
    const created = page.locator('.goal-card', { hasText: 'Emergency fund' });
    assert.equal(
      await text(created),
      `Emergency Fund High priority Auto-linked to Savings' balance ` +
        `${await money(page, 2500)} / ${await money(page, 20000)} 13% of target`,
    );
    // High priority goes first.
    assert.match(await text(page.locator('.goal-card').first()), /^Emergency Fund/);
    await page.close();
  });

  test('a hand-kept amount is updated inline; a failed write keeps the editor', async () => {
    const page = await open(quor, '/goals');
    const trip = page.locator('.goal-card', { hasText: 'Trip' });
    assert.match(await text(trip), /25% of target 1d overdue$/);
    await trip.getByTitle('Click to update progress').click();
    const field = trip.getByLabel('Current amount');
    assert.equal(await field.inputValue(), '250');
    await field.fill('.');
    await trip.getByRole('button', { name: 'Save' }).click();
    await trip.getByText('Enter an amount of 0 or more.').waitFor();

    await failNext(page, 'plugin:goals|save_goal_progress', 'database is locked');
    await field.fill('1000');
    await trip.getByRole('button', { name: 'Save' }).click();
    await toast(page, "Couldn't save: database is locked").waitFor();
    assert.equal(await field.inputValue(), '1000');
    await page.unroute('**/ipc/plugin%3Agoals%7Csave_goal_progress');

    await trip.getByRole('button', { name: 'Save' }).click();
    await toast(page, 'Progress updated').waitFor();
    await trip.getByText('Reached').waitFor();
    assert.match(await text(trip), /100% of target Reached$/);
    await page.close();
  });

  test('a failed delete says so and keeps the question; a second try deletes', async () => {
    const page = await open(quor, '/goals');
    const trip = page.locator('.goal-card', { hasText: 'Trip' });
    await trip.hover();
    await trip.getByRole('button', { name: 'Delete goal' }).click();
    const question = page.getByRole('alertdialog', { name: 'Delete this goal?' });
    assert.equal(
      await text(question.locator('p')),
      'This will remove "Trip". If it was linked to an account, the account itself isn\'t ' +
        "affected. This can't be undone.",
    );
    await failNext(page, 'plugin:data|delete_savings_goal', 'database is locked');
    await question.getByRole('button', { name: 'Delete' }).click();
    await toast(page, "Couldn't delete: database is locked").waitFor();
    assert.equal(await question.isVisible(), true);
    await page.unroute('**/ipc/plugin%3Adata%7Cdelete_savings_goal');
    await question.getByRole('button', { name: 'Delete' }).click();
    await toast(page, 'Goal deleted').waitFor();
    await trip.waitFor({ state: 'detached' });
    await page.close();
  });

  test('the dashboard rail opens its own copy of the dialog', async () => {
    const page = await open(quor, '/');
    await page.getByRole('button', { name: 'New Goal' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Goal' });
    await dialog.getByPlaceholder('Goal name (e.g. Emergency Fund)').fill('Deposit');
    await dialog.getByRole('button', { name: 'Create Goal' }).click();
    await dialog.getByText('Enter a target amount greater than 0.').waitFor();
    // The dashboard's copy keeps its message until the next save.
    await dialog.getByPlaceholder('Target amount').fill('50000');
    assert.equal(await dialog.getByRole('alert').count(), 1);
    await dialog.getByRole('button', { name: 'Create Goal' }).click();
    await toast(page, 'Goal created').waitFor();
    const goals = await ok('goals|goals_overview');
    assert.ok(goals.goals.some((goal) => goal.name === 'Deposit' && goal.target_amount === 50000));
    await page.close();
  });
});
