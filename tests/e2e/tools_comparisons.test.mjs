// The tools page's item comparison, account growth and credit score over the loopback mode: a
// store typed in any case, removed and shown as removed after loading; a growth comparison with
// its chart and reasons; the credit profile filled from a credit card.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor, text } from './harness.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

const toast = (page, words) => page.locator('.toast:not(.leaving)', { hasText: words });

async function program() {
  const quor = await startQuor({ env: { QUOR_TODAY: '2025-08-31' } });
  async function call(command, args = {}) {
    const { status, body } = await quor.call(command, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  return { quor, call };
}

async function openTab(quor, name) {
  const page = await browser.newPage();
  await page.goto(`${quor.base}tools?token=${quor.token}`);
  await page.getByRole('tab', { name }).click();
  return { page, panel: page.getByRole('tabpanel', { name }) };
}

async function fill(scope, values) {
  for (const [label, value] of Object.entries(values))
    await scope.getByLabel(label, { exact: true }).fill(value);
}

test('item comparison: stores added in title case, removed, and "(removed)" after loading', async () => {
  const { quor, call } = await program();
  try {
    const { page, panel } = await openTab(quor, 'Item Comparison');
    const a = panel.getByRole('group', { name: 'Item A', exact: true });
    const b = panel.getByRole('group', { name: 'Item B', exact: true });
    const stored = async () => call('plugin:data|get_setting', { key: 'custom_stores' });

    await a.getByRole('button', { name: 'Add new store' }).click();
    await a.getByLabel('Item A new store name').fill('corner deli');
    await a.getByLabel('Item A new store name').press('Enter');
    await page.waitForFunction(
      () => document.querySelector('[aria-label="Item A store"]')?.value === 'Corner Deli',
    );
    assert.equal(await stored(), '["Corner Deli"]');
    // Already offered in another case: nothing is written, the side takes the offered name.
    await b.getByRole('button', { name: 'Add new store' }).click();
    await b.getByLabel('Item B new store name').fill('CORNER deli');
    await b.getByRole('button', { name: 'Add', exact: true }).click();
    await page.waitForFunction(
      () => document.querySelector('[aria-label="Item B store"]')?.value === 'Corner Deli',
    );
    assert.equal(await stored(), '["Corner Deli"]');

    await fill(a, { Price: '100', 'Tax % (optional)': '15', 'Shipping (optional)': '20' });
    await fill(b, { Price: '90', 'Tax % (optional)': '15' });
    await b.getByRole('button', { name: 'Installment' }).click();
    await fill(b, { 'Rate %': '24', Months: '12' });
    await panel
      .getByText(`Item B costs ${await money(page, 19.38)} less overall (14,4% cheaper).`)
      .waitFor();
    assert.equal(await text(b.locator('xpath=..').locator('.tool-badge')), 'Cheaper');

    await panel.getByRole('button', { name: 'Save', exact: true }).click();
    await toast(page, 'Comparison saved').waitFor();
    const saved = panel.locator('.tool-saved li');
    await saved
      .locator('.tool-saved-detail')
      .getByText('Item A (Corner Deli) vs Item B (Corner Deli)', { exact: true })
      .waitFor();

    await a.getByRole('button', { name: 'Remove', exact: true }).click();
    await toast(page, 'Store removed').waitFor();
    assert.equal(await stored(), '[]');
    assert.equal(await a.getByLabel('Item A store').inputValue(), '');
    assert.equal(await b.getByLabel('Item B store').inputValue(), '');

    await saved.getByRole('button', { name: /Item A vs Item B/ }).click();
    await toast(page, 'Loaded').waitFor();
    // The loaded store is offered once the core has merged it into the pickers' list.
    await page.waitForFunction(
      () => document.querySelector('[aria-label="Item A store"]')?.value === 'Corner Deli',
    );
    await a
      .getByLabel('Item A store')
      .locator('option:checked', { hasText: 'Corner Deli (removed)' })
      .waitFor({ state: 'attached' });
  } finally {
    await quor.stop();
  }
});

test('account growth: an account and a temporary card, the chart and why the best wins', async () => {
  const { quor, call } = await program();
  try {
    const savings = await call('plugin:data|create_account', {
      name: 'notice saver',
      type: 'savings',
      color: '#4ade80',
      startingBalance: 10000,
    });
    await call('plugin:data|set_account_interest', {
      ...(await quor.shown('data|list_accounts', savings.lastInsertId)),
      rate: 10,
      interestType: 'compound',
      compoundFrequency: 'monthly',
    });
    const { page, panel } = await openTab(quor, 'Account Growth');
    await panel
      .getByText('Add at least 2 accounts or temporary cards to compare projected growth.')
      .waitFor();
    const account = panel.getByRole('checkbox', { name: /notice saver/ });
    await account.click();
    assert.equal(await account.getAttribute('aria-checked'), 'true');
    await panel.getByRole('button', { name: 'Create a temporary card' }).click();
    const temporary = panel.getByRole('group', { name: 'Card name (e.g. FNB Savings)' });
    await fill(temporary, { 'Starting balance': '20000', 'Annual interest rate (%)': '5' });
    await panel.getByRole('button', { name: '10 Years' }).click();

    const badge = page.locator('.tool-badge', { hasText: 'Best' });
    const best = panel.locator('.tool-card', { has: badge });
    await best.getByText(await money(page, 32940.19)).waitFor();
    assert.match(await text(best), /^Untitled/);
    const row = panel.getByRole('row', { name: /^10 years/ });
    assert.equal(
      await text(row),
      `10 years${await money(page, 27070.41)}${await money(page, 32940.19)} ★`,
    );
    assert.equal(await panel.locator('.chart-box canvas').count(), 1);
    assert.ok(
      await panel.locator('.chart-box canvas').evaluate((canvas) => canvas.width > 0),
      'the growth curve is drawn',
    );
    await panel.getByText('Why Untitled performs better').waitFor();
    await panel
      .getByText(
        `Over 10 years, Untitled is projected at ${await money(page, 32940.19)}, which is ` +
          `${await money(page, 5869.78)} (21,7%) more than Notice Saver.`,
      )
      .waitFor();

    await panel.getByRole('button', { name: 'Save', exact: true }).click();
    await toast(page, 'Comparison saved').waitFor();
    assert.equal(
      await text(panel.locator('.tool-saved li .tool-saved-name')),
      'Notice Saver vs Untitled2 cards · 10y horizon',
    );
  } finally {
    await quor.stop();
  }
});

test('credit score: auto-fill from a credit card', async () => {
  const { quor, call } = await program();
  try {
    const { panel } = await openTab(quor, 'Credit Score');
    await panel.getByText('Fill in your credit profile to see an estimated score.').waitFor();
    await panel.getByRole('button', { name: 'Auto-fill from my credit cards' }).click();
    await panel
      .getByText('No credit card accounts found. Add a credit card in Accounts first.')
      .waitFor();

    const card = await call('plugin:data|create_account', {
      name: 'Gold',
      type: 'credit',
      color: '#fb7185',
      startingBalance: -4700,
    });
    await call('plugin:data|set_account_credit_terms', {
      ...(await quor.shown('data|list_accounts', card.lastInsertId)),
      creditLimit: 20000,
      minPaymentAmount: null,
      minPaymentDueDate: null,
    });
    for (const date of ['2025-03-10', '2025-07-01'])
      await call('plugin:data|add_transaction', {
        date,
        description: 'Late payment fee',
        amount: -150,
        type: 'expense',
        accountId: card.lastInsertId,
      });
    await panel.getByRole('button', { name: 'Auto-fill from my credit cards' }).click();
    await panel.getByText('Auto-filled from 1 credit card account.').waitFor();
    assert.equal(await panel.getByLabel('Credit Utilization % (30%)').inputValue(), '25');
    assert.equal(await panel.getByLabel('Payment History (35%)').inputValue(), 'mostly-on-time');
    assert.equal(await panel.getByLabel('Credit Mix (10%)').inputValue(), '1');
    await panel.getByText('Tip: Improve your Credit Mix').waitFor();
    assert.equal(await text(panel.locator('.tool-score strong')), '697');
  } finally {
    await quor.stop();
  }
});
