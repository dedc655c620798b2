// Moving money over several cards at once: distributing a strip card's balance, a windfall with
// a preset saved and chosen again, and allocating an income from the register by a preset. Each
// save writes one transfer pair per share, dated by the core's today (the income's date for an
// allocation).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money } from './harness.mjs';
import { openRegister, program, rows, toast } from './register.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

async function openDashboard(quor) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  await page.locator('.strip-card', { hasText: 'Main Account' }).waitFor();
  return page;
}

const texts = async (locator) =>
  (await locator.allTextContents()).map((shown) => shown.replace(/\s+/g, ' ').trim());

async function balances(data) {
  const cards = await data('list_accounts_with_balances');
  return Object.fromEntries(cards.map((card) => [card.name, card.balance]));
}

// Each transfer as "date card amount description", in the order written.
async function legs(data) {
  const all = await data('list_transactions');
  const cards = new Map((await data('list_accounts')).map((card) => [card.id, card.name]));
  return all
    .filter((row) => row.type === 'transfer')
    .sort((a, b) => a.id - b.id)
    .map((row) => `${row.date} ${cards.get(row.account_id)} ${row.amount} ${row.description}`);
}

test('distributes a strip card by percent and amount', async () => {
  const { quor, data, entry, card } = await program();
  try {
    await entry('Pay', 1000, { date: '2025-06-01' });
    await card('Savings');
    await card('Bills');
    const page = await openDashboard(quor);
    await page.getByRole('button', { name: 'Distribute funds from Main Account' }).click();
    const dialog = page.getByRole('dialog', { name: 'Distribute Funds' });
    const computed = dialog.locator('.distribution-computed');
    await dialog.getByLabel('Destination card').selectOption({ label: 'Savings' });
    await dialog.getByLabel('Percentage to move').fill('60');
    await dialog.getByRole('button', { name: 'Add destination' }).click();
    await dialog.getByLabel('Destination card').nth(1).selectOption({ label: 'Bills' });
    await dialog.getByLabel('Percentage to move').nth(1).fill('50');
    // Over 100 %: the warning, and neither a save, a new row nor a switch to an amount.
    await dialog.getByText('Percentages add up to 110% - reduce them to 100% or less.').waitFor();
    assert.equal(await dialog.getByRole('button', { name: /^Distribute/ }).isDisabled(), true);
    assert.equal(await dialog.getByRole('button', { name: 'Add destination' }).isDisabled(), true);
    const toAmount = dialog.getByRole('button', { name: 'Switch to fixed amount entry' });
    assert.equal(await toAmount.nth(1).isDisabled(), true);

    // The first row's 60 % becomes R600 and back, then 30 %; the second a fixed R200 (20 %).
    await dialog.getByLabel('Percentage to move').first().fill('30');
    await dialog.getByLabel('Percentage to move').nth(1).fill('20');
    await computed.nth(1).filter({ hasText: await money(page, 200) }).waitFor();
    await toAmount.nth(1).click();
    await dialog.getByLabel('Amount to move').waitFor();
    assert.equal(await dialog.getByLabel('Amount to move').inputValue(), '200');
    await computed.nth(1).filter({ hasText: '20%' }).waitFor();
    const preview = dialog.getByLabel('Preview');
    await preview.getByText('50% allocated').waitFor();
    assert.deepEqual(await texts(preview.locator('.preview-split span')), [
      '50% allocated',
      '50% stays',
    ]);
    assert.deepEqual(
      await texts(preview.locator('.preview-line', { hasText: 'Remaining on' }).locator('span')),
      ['Remaining on source:', `${await money(page, 500)} (50%)`],
    );
    await dialog.getByText('Percentages add up to 50%. 50% stays on Main Account.').waitFor();

    await dialog.getByRole('button', { name: `Distribute ${await money(page, 500)}` }).click();
    await toast(page, 'Funds distributed').waitFor();
    assert.equal(await dialog.count(), 0);
    assert.deepEqual(await legs(data), [
      '2025-06-30 Main Account -300 Distribution',
      '2025-06-30 Savings 300 Distribution',
      '2025-06-30 Main Account -200 Distribution',
      '2025-06-30 Bills 200 Distribution',
    ]);
    await page
      .locator('.strip-card', { hasText: 'Savings' })
      .getByText(await money(page, 300))
      .waitFor();
    assert.deepEqual(await balances(data), { 'Main Account': 500, Savings: 300, Bills: 200 });
  } finally {
    await quor.stop();
  }
});

test('a windfall preset is saved as percentages and chosen again', async () => {
  const { quor, data, card } = await program();
  try {
    await card('Savings');
    await card('Holiday');
    const page = await openDashboard(quor);
    await page.getByRole('button', { name: 'Windfall' }).click();
    const dialog = page.getByRole('dialog', { name: 'Windfall Allocation' });
    await dialog.getByText('Enter the amount received to see the split.').waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.placeholder), 'Amount received');
    await dialog.getByLabel('Destination card').selectOption({ label: 'Savings' });
    await dialog.getByLabel('Percentage of the windfall').fill('40');
    await dialog.getByRole('button', { name: 'Save as Preset' }).click();
    await dialog.getByPlaceholder('Preset name (e.g. Bonus split)').fill('Bonus');
    await dialog.getByRole('button', { name: 'Save', exact: true }).click();
    await toast(page, 'Enter the amount first so slices convert to %').waitFor();

    // A fixed R500 of 2,000 is kept as 25 %.
    await dialog.getByPlaceholder('Amount received').fill('2000');
    await dialog.getByRole('button', { name: 'Switch to fixed amount entry' }).click();
    await dialog.getByLabel('Fixed slice of the windfall').fill('500');
    await dialog.getByPlaceholder('Preset name (e.g. Bonus split)').press('Enter');
    await toast(page, 'Preset saved').waitFor();
    const [saved] = await data('list_windfall_presets');
    assert.deepEqual(saved.allocations.map((a) => a.percent), [25]);
    await page.getByRole('button', { name: 'Close modal' }).click({ position: { x: 5, y: 5 } });

    await page.getByRole('button', { name: 'Windfall' }).click();
    await dialog.getByLabel('Preset', { exact: true }).selectOption({ label: 'Bonus' });
    assert.equal(await dialog.getByLabel('Percentage of the windfall').inputValue(), '25');
    await dialog.getByPlaceholder('Amount received').fill('4000');
    await dialog.getByRole('button', { name: `Allocate ${await money(page, 1000)}` }).click();
    await toast(page, `Windfall allocated (${await money(page, 4000)})`).waitFor();
    assert.deepEqual(await legs(data), [
      '2025-06-30 Main Account -1000 Windfall allocation',
      '2025-06-30 Savings 1000 Windfall allocation',
    ]);
  } finally {
    await quor.stop();
  }
});

test('an income in the register is allocated by a preset on its own date', async () => {
  const { quor, data, entry, card } = await program();
  try {
    const savings = await card('Savings');
    const gone = await card('Gone');
    await entry('Salary', 100.01, { date: '2025-05-25', category: 'Salary' });
    await entry('Groceries', -20);
    const splits = [
      { accountId: savings, mode: 'percent', value: '50' },
      { accountId: gone, mode: 'percent', value: '50' },
    ];
    await data('save_allocation_preset', { id: null, name: 'Pay day', splits });
    await data('delete_account_cascade', await quor.shown('data|list_accounts', gone));

    const page = await openRegister(browser, quor);
    assert.equal(await page.getByRole('button', { name: 'Allocate income' }).count(), 1);
    const salary = rows(page).filter({ hasText: 'Salary' });
    await salary.getByRole('button', { name: 'Allocate income' }).click();
    const dialog = page.getByRole('dialog', { name: 'Allocate Income' });
    await dialog.getByText(`${await money(page, 100.01)} from Salary`).waitFor();
    await dialog.locator('.allocate-lines li').first().waitFor();
    assert.deepEqual(
      await dialog.locator('.allocate-lines li').evaluateAll((items) =>
        items.map((item) => item.textContent.replace(/\s+/g, ' ')),
      ),
      [
        `Savings50%${(await money(page, 50.01)).replace(/\s+/g, ' ')}`,
        `Unallocated (rounding)${(await money(page, 50)).replace(/\s+/g, ' ')}`,
      ],
    );
    await dialog.getByRole('button', { name: 'Apply Allocation' }).click();
    await toast(page, `Allocated ${await money(page, 50.01)} across 1 account`).waitFor();
    assert.equal(await dialog.count(), 0);
    await rows(page).filter({ hasText: 'Allocation: Pay day' }).first().waitFor();
    assert.deepEqual(await legs(data), [
      '2025-05-25 Main Account -50.01 Allocation: Pay day',
      '2025-05-25 Savings 50.01 Allocation: Pay day',
    ]);
  } finally {
    await quor.stop();
  }
});

test('an income changed in another window is not allocated', async () => {
  const { quor, data, entry, card } = await program();
  try {
    const savings = await card('Savings');
    const bills = await card('Bills');
    await entry('Salary', 1000, { date: '2025-05-25', category: 'Salary' });
    const splits = [
      { accountId: savings, mode: 'percent', value: '50' },
      { accountId: bills, mode: 'percent', value: '50' },
    ];
    await data('save_allocation_preset', { id: null, name: 'Pay day', splits });

    const page = await openRegister(browser, quor);
    await rows(page).filter({ hasText: 'Salary' }).getByRole('button', { name: 'Allocate income' }).click();
    const dialog = page.getByRole('dialog', { name: 'Allocate Income' });
    await dialog.locator('.allocate-lines li').first().waitFor();
    const [salary] = (await data('list_transactions')).filter((row) => row.description === 'Salary');
    await data('update_transaction', {
      id: salary.id,
      version: salary.version,
      date: salary.date,
      description: salary.description,
      amount: 2000,
      type: 'income',
      category: salary.category,
      accountId: salary.account_id,
    });
    await dialog.getByRole('button', { name: 'Apply Allocation' }).click();
    await toast(
      page,
      'Allocation failed: This transaction was changed; the list is refreshed.',
    ).waitFor();
    await dialog.waitFor({ state: 'detached' });
    await rows(page).filter({ hasText: (await money(page, 2000)).replace(/^R\s*/, '') }).waitFor();
    assert.deepEqual(await legs(data), []);
  } finally {
    await quor.stop();
  }
});

test('a balance changed in another window is not distributed until the dialog shows it', async () => {
  const { quor, data, entry, card } = await program();
  try {
    await entry('Pay', 1000, { date: '2025-06-01' });
    await card('Savings');
    const page = await openDashboard(quor);
    await page.getByRole('button', { name: 'Distribute funds from Main Account' }).click();
    const dialog = page.getByRole('dialog', { name: 'Distribute Funds' });
    await dialog.getByLabel('Destination card').selectOption({ label: 'Savings' });
    await dialog.getByLabel('Percentage to move').fill('50');
    const shown = dialog.getByRole('button', { name: `Distribute ${await money(page, 500)}` });
    await shown.waitFor();
    // Another window adds an income meanwhile: the button's 500 is no longer half the balance.
    await entry('Bonus', 200, { date: '2025-06-02' });
    await shown.click();
    assert.equal(
      (await dialog.getByRole('alert').textContent()).replace(/\s+/g, ' '),
      `The balance of Main Account changed to ${await money(page, 1200)}; check the amounts ` +
        'and distribute again.',
    );
    assert.deepEqual(await legs(data), []);
    // The figures are read again, so the next press moves what the button shows.
    await dialog.getByRole('button', { name: `Distribute ${await money(page, 600)}` }).click();
    await dialog.waitFor({ state: 'detached' });
    assert.deepEqual(await legs(data), [
      '2025-06-30 Main Account -600 Distribution',
      '2025-06-30 Savings 600 Distribution',
    ]);
  } finally {
    await quor.stop();
  }
});

test('a share that cannot be written leaves no transfer and keeps the dialog', async () => {
  const { quor, data, entry, card } = await program();
  try {
    await entry('Pay', 1000, { date: '2025-06-01' });
    const savings = await card('Savings');
    const gone = await card('Gone');
    const rows = [
      { accountId: savings, mode: 'percent', value: '30' },
      { accountId: gone, mode: 'amount', value: '100' },
    ];
    const page = await openDashboard(quor);
    await page.getByRole('button', { name: 'Distribute funds from Main Account' }).click();
    const dialog = page.getByRole('dialog', { name: 'Distribute Funds' });
    for (const [index, row] of rows.entries()) {
      if (index > 0) await dialog.getByRole('button', { name: 'Add destination' }).click();
      await dialog.getByLabel('Destination card').nth(index).selectOption(String(row.accountId));
    }
    await dialog.getByLabel('Percentage to move').first().fill('30');
    await dialog.getByLabel('Percentage to move').nth(1).fill('10');
    // The second card goes while the dialog still offers it: its share fails at the write.
    await data('delete_account_cascade', await quor.shown('data|list_accounts', gone));
    await dialog.getByRole('button', { name: `Distribute ${await money(page, 400)}` }).click();
    await toast(page, 'Failed to distribute funds').waitFor();
    assert.equal(
      await dialog.getByRole('alert').textContent(),
      "Couldn't save: This card no longer exists.",
    );
    assert.deepEqual(await legs(data), []);

    // The same over the commands: the write is refused whole, and a failed check answers its
    // text with nothing written.
    const args = { sourceAccountId: 1, rows, note: '', balance: 1000 };
    const failed = await quor.call('plugin:data|distribute_funds', args);
    assert.equal(failed.status, 400);
    assert.equal(failed.body, 'This card no longer exists.');
    rows[0].value = '120';
    const checked = await data('distribute_funds', args);
    assert.equal(checked.checkMessage, 'Percentages must be between 0 and 100.');
    assert.deepEqual(await legs(data), []);
  } finally {
    await quor.stop();
  }
});
