// The cards page and the card detail page over the loopback mode, on cards made through the
// core's commands. Today is fixed (QUOR_TODAY), and both pages count days and months from the
// core's clock.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor, text } from './harness.mjs';

const TODAY = '2025-03-15';
let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// A program with its own data folder, and the calls that build its cards.
async function program() {
  const quor = await startQuor({ env: { QUOR_TODAY: TODAY } });
  async function data(command, args = {}) {
    const { status, body } = await quor.call(`plugin:data|${command}`, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  // A card's write as its page sends it: with the card's version now.
  const onCard = async (command, id, args) =>
    data(command, { ...args, ...(await quor.shown('data|list_accounts', id)) });
  async function card(name, type, startingBalance, extra = {}) {
    const id = (await data('create_account', { name, type, color: '#a27bff', startingBalance }))
      .lastInsertId;
    if (extra.hidden) await onCard('set_account_hidden', id, { hidden: true });
    if (extra.expiry) await onCard('set_account_card_expiry', id, { date: extra.expiry });
    if (extra.overdraft) await onCard('set_account_overdraft_limit', id, { limit: extra.overdraft });
    if (extra.rate) {
      const interest = { rate: extra.rate, interestType: 'compound', compoundFrequency: 'monthly' };
      await onCard('set_account_interest', id, interest);
    }
    if (extra.payment)
      await onCard('set_account_credit_monthly_payment', id, { amount: extra.payment });
    if (extra.points !== undefined) {
      const loyalty = { program: 'ClubCard', points: extra.points, conversionRate: 100 };
      await onCard('set_account_loyalty', id, { ...loyalty, expiry: extra.pointsExpiry ?? null });
    }
    return id;
  }
  return { quor, data, onCard, card };
}

async function open(quor, path) {
  const page = await browser.newPage();
  await page.goto(`${quor.base}${path.slice(1)}?token=${quor.token}`);
  return page;
}

describe('the cards page', () => {
  let quor;
  let ids;

  before(async () => {
    const fixture = await program();
    quor = fixture.quor;
    const { data, card } = fixture;
    await data('add_transaction', {
      date: '2025-03-01',
      description: 'Salary',
      amount: 5000,
      type: 'income',
      accountId: 1,
    });
    await fixture.onCard('set_account_card_expiry', 1, { date: TODAY });
    ids = {
      clicks: await card('Clicks ClubCard', 'wallet', 0, {
        expiry: '2025-03-14',
        points: 2500,
        pointsExpiry: '2025-04-29',
      }),
      savings: await card('Savings Pot', 'savings', 20000, { expiry: '2025-05-15', rate: 7.5 }),
      cheque: await card('Old Cheque', 'checking', 300, { hidden: true }),
      store: await card('Store Card', 'credit', -800),
      petrol: await card('Petrol Wallet', 'wallet', 0, { points: 120, pointsExpiry: '2025-03-25' }),
      empty: await card('Empty Wallet', 'wallet', 0, { points: 0 }),
    };
  });

  after(async () => {
    assert.equal(await quor?.stop(), 0);
  });

  async function cardsPage() {
    const page = await open(quor, '/accounts');
    await page.getByRole('heading', { name: 'Cards', level: 1 }).waitFor();
    await page.locator('.card-tile').first().waitFor();
    return page;
  }

  const tile = (page, name) => page.locator('.card-tile', { hasText: name });
  const netWorth = (page) => text(page.locator('.net-worth-figure'));

  test('one hidden card: the singular toggle, the breakdown and its footnote', async () => {
    const page = await cardsPage();
    assert.equal(await text(page.locator('.hidden-toggle')), '1 hidden card - Show');
    assert.equal(await page.locator('.card-tile').count(), 6);
    assert.equal(await tile(page, 'Old Cheque').count(), 0);
    assert.equal(await netWorth(page), await money(page, 24200));

    await page.locator('.net-worth-box').click();
    const panel = page.getByRole('dialog', { name: 'Assets vs Liabilities' });
    const names = (side) =>
      panel.locator('ul').nth(side).locator('.breakdown-name').allTextContents();
    assert.deepEqual(await names(0), ['Main Account', 'Savings Pot']);
    assert.deepEqual(await names(1), ['Store Card']);
    assert.equal(
      await text(panel.locator('.breakdown-note')),
      '1 hidden card not counted above - unhide on the Dashboard or Cards page to include it.',
    );
    await page.getByRole('button', { name: 'Close breakdown' }).click();
    assert.equal(await panel.count(), 0);
    await page.close();
  });

  test('hiding the only debt card takes it out of Liabilities and net worth', async () => {
    const page = await cardsPage();
    await page.getByRole('button', { name: 'Hide Store Card' }).click();
    await page.getByText('Card hidden').waitFor();
    assert.equal(await text(page.locator('.hidden-toggle')), '2 hidden cards - Show');
    assert.equal(await netWorth(page), await money(page, 25000));

    await page.locator('.net-worth-box').click();
    const panel = page.getByRole('dialog', { name: 'Assets vs Liabilities' });
    await panel.getByText('No outstanding balances owed.').waitFor();
    assert.match(
      await text(panel.locator('.breakdown-note')),
      /^2 hidden cards not counted above - .* include them\.$/,
    );
    await page.getByRole('button', { name: 'Close breakdown' }).click();

    // Showing hidden cards brings them into the grid, never into a figure.
    await page.getByRole('button', { name: '2 hidden cards - Show' }).click();
    assert.equal(await text(page.locator('.hidden-toggle')), 'Hide hidden cards');
    assert.equal(await page.locator('.card-tile.is-hidden').count(), 2);
    assert.equal(await netWorth(page), await money(page, 25000));

    await page.getByRole('button', { name: 'Unhide Store Card' }).click();
    await page.getByText('Card unhidden').waitFor();
    assert.equal(await netWorth(page), await money(page, 24200));
    await page.close();
  });

  test('card expiry: today, yesterday and 61 days away', async () => {
    const page = await cardsPage();
    const expiry = (name) =>
      text(tile(page, name).locator('.tile-row').nth(1).locator('.row-text'));
    assert.equal(await expiry('Main Account'), `Card expires: ${TODAY} (0d left)`);
    assert.equal(await expiry('Clicks ClubCard'), 'Card expires: 2025-03-14 (expired)');
    assert.equal(await expiry('Savings Pot'), 'Card expires: 2025-05-15');
    assert.equal(await tile(page, 'Savings Pot').locator('.row-text .negative').count(), 0);
    assert.equal(await expiry('Store Card'), 'No card expiry set');
    await page.close();
  });

  test('loyalty chips: days only within 30 days, none without points', async () => {
    const page = await cardsPage();
    assert.equal(await text(tile(page, 'Clicks ClubCard').locator('.loyalty-chip')), '2 500 pts');
    assert.equal(
      await text(tile(page, 'Petrol Wallet').locator('.loyalty-chip')),
      '120 pts · 10d left',
    );
    assert.equal(await tile(page, 'Empty Wallet').locator('.loyalty-chip').count(), 0);
    const footer = (name) => tile(page, name).locator('.tile-footer > span').allTextContents();
    assert.deepEqual(await footer('Savings Pot'), ['7,5% interest configured', 'View growth']);
    assert.deepEqual(await footer('Store Card'), ['No interest rate set', 'Set up']);
    await page.close();
  });

  test('purpose and expiry editors save, clear and cancel', async () => {
    const page = await cardsPage();
    const main = tile(page, 'Main Account');
    await main.getByRole('button', { name: 'Set purpose' }).click();
    await main
      .getByRole('combobox', { name: 'Purpose of Main Account' })
      .selectOption({ label: 'Emergency Fund' });
    await main.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Purpose saved').waitFor();
    assert.equal(await text(main.locator('.row-text').first()), 'Purpose: Emergency Fund');
    assert.equal(await text(main.locator('.purpose-chip')), 'Emergency Fund');

    // Saving "No purpose" clears it.
    await main.getByRole('button', { name: 'Edit' }).first().click();
    await main.getByRole('combobox').selectOption('');
    await main.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Purpose cleared').waitFor();
    assert.equal(await text(main.locator('.row-text').first()), 'No purpose set');

    const store = tile(page, 'Store Card');
    await store.getByRole('button', { name: 'Set expiry' }).click();
    await store.getByLabel('Card expiry of Store Card').fill('2027-01-31');
    await store.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Card expiry saved').waitFor();
    assert.equal(await text(store.locator('.row-text').nth(1)), 'Card expires: 2027-01-31');
    await store.getByRole('button', { name: 'Clear' }).click();
    await page.getByText('Card expiry cleared').waitFor();
    assert.equal(await text(store.locator('.row-text').nth(1)), 'No card expiry set');
    await page.close();
  });

  test('a write that fails is reported and keeps the editor open', async () => {
    const page = await cardsPage();
    await page.route('**/ipc/plugin%3Adata%7Cset_account_purpose', (route) =>
      route.fulfill({ status: 400, contentType: 'text/plain', body: 'database is locked' }),
    );
    const main = tile(page, 'Main Account');
    await main.getByRole('button', { name: 'Set purpose' }).click();
    await main.getByRole('combobox').selectOption({ label: 'Emergency Fund' });
    await main.getByRole('button', { name: 'Save' }).click();
    await page.getByText("Couldn't save: database is locked").waitFor();
    assert.equal(await main.getByRole('combobox').count(), 1);
    assert.equal(await page.getByText('Purpose saved').count(), 0);
    await page.close();
  });
});

describe('the card detail page', () => {
  let quor;
  let data;
  let onCard;
  let ids;

  before(async () => {
    const fixture = await program();
    ({ quor, data, onCard } = fixture);
    const { card } = fixture;
    ids = {
      credit: await card('Gold Credit', 'credit', -10000, { rate: 18, payment: 500 }),
      hidden: await card('Hidden Cheque', 'checking', -800, { hidden: true, overdraft: 1000 }),
      overdrawn: await card('Overdrawn', 'checking', -1000, { overdraft: 1000 }),
      wallet: await card('Clicks ClubCard', 'wallet', 0, {
        points: 40,
        pointsExpiry: '2025-04-29',
      }),
    };
  });

  after(async () => {
    assert.equal(await quor?.stop(), 0);
  });

  async function detailPage(id) {
    const page = await open(quor, `/accounts/${id}`);
    await page
      .locator('.detail-header, .detail-status:not(:has-text("Loading"))')
      .first()
      .waitFor();
    return page;
  }

  const heading = (page) => text(page.getByRole('heading', { level: 1 }));

  test('previous and next run through hidden cards; an unknown id is not found', async () => {
    const page = await detailPage(ids.credit);
    assert.equal(await heading(page), 'Gold Credit');
    await page.getByRole('link', { name: 'Next account' }).click();
    await page.waitForURL(`**/accounts/${ids.hidden}`);
    await page.getByRole('heading', { name: 'Hidden Cheque' }).waitFor();
    await page.getByRole('link', { name: 'Previous account' }).click();
    await page.getByRole('heading', { name: 'Gold Credit' }).waitFor();
    await page.getByRole('link', { name: 'Previous account' }).click();
    await page.getByRole('heading', { name: 'Main Account' }).waitFor();
    const first = page.getByRole('link', { name: 'Previous account' });
    assert.equal(await first.getAttribute('aria-disabled'), 'true');
    await page.close();

    const missing = await detailPage(999);
    assert.equal(await heading(missing), 'Card not found.');
    assert.equal(await missing.locator('.detail-section').count(), 0);
    await missing.close();
  });

  test('the overdraft meter turns amber at 80 % and red at 100 %', async () => {
    const cases = [
      [ids.hidden, 800, 'warning', '80', false],
      [ids.overdrawn, 1000, 'over', '100', true],
    ];
    for (const [id, owed, level, percent, red] of cases) {
      const page = await detailPage(id);
      const meter = page.locator('.overdraft-meter');
      assert.equal(await meter.locator('.meter-fill').getAttribute('class'), `meter-fill ${level}`);
      const limit = await money(page, 1000);
      assert.equal(
        await text(meter.locator('.meter-text')),
        `${await money(page, owed)} of ${limit} overdraft used (${percent}%)`,
      );
      assert.equal((await meter.locator('.meter-text.negative').count()) === 1, red);
      await page.close();
    }
  });

  test('the payoff projection, and a payment too low to cover the interest', async () => {
    const page = await detailPage(ids.credit);
    const payoff = page.locator('.payoff');
    await payoff.getByText('2y 0m').waitFor();
    assert.equal(
      await text(payoff.locator('.panel-title-row .section-note')),
      'Effective annual rate 19,56%',
    );
    // 10,000 at 18 % costs 150 in the first month.
    await page.getByLabel('Monthly payment').fill('150');
    await payoff.getByText("This payment doesn't cover even the first month's interest.").waitFor();
    await payoff
      .getByText('The balance would never shrink — try a higher monthly payment.')
      .waitFor();
    await page.getByLabel('Monthly payment').fill('');
    await payoff
      .getByText('Enter a monthly payment to calculate how long payoff will take.')
      .waitFor();
    await page.getByLabel('Annual interest rate (APR %)').fill('0');
    await payoff.getByText('Set an interest rate to see your payoff projection.').waitFor();
    await page.close();
  });

  test('a refused credit-settings save keeps the dialog open with the check message', async () => {
    const page = await detailPage(ids.credit);
    await page.locator('.pressable-panel', { hasText: 'Credit Card' }).click();
    const dialog = page.getByRole('dialog', { name: 'Credit Settings' });
    await dialog.getByLabel('Credit Limit').fill('20000');
    await dialog.getByLabel('Monthly Spending Limit').fill('0');
    await dialog.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Spending limit must be a positive number.').waitFor();
    assert.equal(await dialog.count(), 1);
    const card = (await data('list_accounts')).find((row) => row.id === ids.credit);
    assert.equal(card.credit_limit, null);

    await dialog.getByLabel('Monthly Spending Limit').fill('');
    await dialog.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Credit settings saved').waitFor();
    assert.equal(await dialog.count(), 0);
    assert.equal(await page.locator('.pressable-panel', { hasText: 'Spending Limit' }).count(), 0);
    const limit = page.locator('.panel-figure', { hasText: 'Limit' }).first();
    assert.equal(await text(limit.locator('.figures')), await money(page, 20000));
    await page.close();
  });

  // A card below zero grows its debt: the projected balance and the change keep their "-".
  test('the projected growth of a card below zero keeps its sign', async () => {
    const interest = { rate: 12, interestType: 'compound', compoundFrequency: 'monthly' };
    await onCard('set_account_interest', ids.overdrawn, interest);
    const page = await detailPage(ids.overdrawn);
    const first = page.locator('.projection-rows li').first();
    await first.waitFor();
    const spans = await first.locator('span').allTextContents();
    const shown = spans.map((figure) => figure.replace(/\s+/g, ' '));
    assert.deepEqual(shown.slice(1), [`-${await money(page, 1010)}`, `-${await money(page, 10)}`]);
    assert.equal(await first.locator('span.negative').count(), 1);
    assert.match(await text(page.locator('.right-now-figures p').first()), /-R/);
    await page.close();
  });

  test('the wallet never goes below 0 points and refuses a lone point', async () => {
    const page = await detailPage(ids.wallet);
    const points = page.getByLabel('Current points balance');
    assert.equal(await points.inputValue(), '40');
    await page.getByRole('button', { name: '-100' }).click();
    assert.equal(await points.inputValue(), '0');
    await points.fill('.');
    await page.getByRole('button', { name: 'Save Loyalty Info' }).click();
    await page.getByText('Enter a valid, non-negative points balance.').waitFor();
    const card = (await data('list_accounts')).find((row) => row.id === ids.wallet);
    assert.equal(card.loyalty_points, 40);
    await page.close();
  });
});
