// The register's editors and panels over the loopback mode: the in-row editor on a home and a
// foreign row, the transfer editor and its save of a pair that is gone, the breakdown and
// currency panels and the Activity view.
// The exchange-rate service sits on a closed port, so a save that asked for a rate would fail.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, text, withoutTiming } from './harness.mjs';
import { openRegister, program, rows, toast } from './register.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

const filteredTotal = (page) => page.locator('.tx-total strong');
const editor = (page) => page.locator('tr.tx-editor');
const save = (scope) => scope.getByRole('button', { name: 'Save', exact: true }).click();

async function edit(page, description) {
  const row = rows(page).filter({ hasText: description });
  await row.getByRole('button', { name: 'Edit', exact: true }).click();
  return editor(page);
}

// A row entered in another currency, stored converted at `rate` with its original figures.
function foreignExpense(entry, description, foreign) {
  const { currency, original, rate, tax = 0, shipping = 0, date } = foreign;
  return entry(description, -original * rate, {
    date,
    taxAmount: tax * rate,
    shippingAmount: shipping * rate,
    originalCurrency: currency,
    originalAmount: original,
    rate,
  });
}

// The open panels under each row (by row id), each as its "label value" lines.
function openPanels(page) {
  return page.locator('tbody > tr').evaluateAll((lines) => {
    const open = {};
    let owner = null;
    for (const line of lines) {
      if (line.classList.contains('tx-row')) owner = line.dataset.id;
      if (!line.classList.contains('tx-panel')) continue;
      const pairs = [...line.querySelectorAll('dt')].map((term) =>
        `${term.textContent} ${term.nextElementSibling.textContent}`.replace(/\s+/g, ' '),
      );
      (open[owner] ??= []).push(pairs);
    }
    return open;
  });
}

test('the in-row editor refuses an oversized breakdown, then saves the new description and amount', async () => {
  const { quor, data, entry } = await program();
  try {
    await entry('Monthly pay', 1000, { category: 'Salary', date: '2025-05-02' });
    await entry('Bread', -20);
    const page = await openRegister(browser, quor);
    assert.equal(await text(filteredTotal(page)), `+${await money(page, 980)}`);

    const form = await edit(page, 'Bread');
    await form.getByPlaceholder('Description').fill('Sourdough loaf');
    await form.getByPlaceholder('Amount').fill('35');
    await form.getByLabel('Tax / shipping breakdown').check();
    await form.getByPlaceholder('Tax').fill('30');
    await form.getByPlaceholder('Shipping').fill('10');
    const stored = await data('list_transactions');
    await save(form);
    await form.getByText("Tax + shipping can't be more than the total amount.", { exact: true }).waitFor();
    assert.deepEqual(await data('list_transactions'), stored);

    await form.getByPlaceholder('Shipping').fill('5');
    await save(form);
    await toast(page, 'Transaction updated').waitFor();
    assert.equal(await editor(page).count(), 0);
    const row = rows(page).filter({ hasText: 'Sourdough loaf' });
    assert.equal(await text(row.locator('.tx-amount')), `-${await money(page, 35)}`);
    assert.equal(await text(filteredTotal(page)), `+${await money(page, 965)}`);
    const saved = (await data('list_transactions')).find((t) => t.description === 'Sourdough loaf');
    assert.deepEqual(
      [saved.amount, saved.tax_amount, saved.shipping_amount, saved.type, saved.category],
      [-35, 30, 5, 'expense', 'Groceries'],
    );
  } finally {
    await quor.stop();
  }
});

test('a foreign row saved in its own currency keeps its figures; another currency needs a rate', async () => {
  const { quor, data, entry } = await program();
  try {
    const usd = { currency: 'USD', original: 10, rate: 18.5, tax: 2, shipping: 1, date: '2025-05-01' };
    await foreignExpense(entry, 'Online course', usd);
    const stored = await data('list_transactions');
    const page = await openRegister(browser, quor);
    const form = await edit(page, 'Online course');
    const figures = ['Amount', 'Tax', 'Shipping'].map((field) => form.getByPlaceholder(field));
    assert.deepEqual(await Promise.all(figures.map((field) => field.inputValue())), ['10', '2', '1']);
    const currency = form.getByLabel('Currency');
    await form.getByText('Converted to ZAR on save.').waitFor();

    // No rate for EUR: the rate client's words, no failed-save toast, nothing written.
    const noRate = await quor.call('plugin:finance|fetch_rate', { from: 'EUR', to: 'ZAR' });
    assert.equal(noRate.status, 400);
    await currency.selectOption('EUR');
    await save(form);
    await form.locator('.tx-error').waitFor();
    assert.equal(withoutTiming(await text(form.locator('.tx-error'))), withoutTiming(noRate.body));
    assert.equal(await toast(page, 'Failed to update transaction').count(), 0);
    assert.deepEqual(await data('list_transactions'), stored);

    await currency.selectOption('USD');
    await save(form);
    await toast(page, 'Transaction updated').waitFor();
    const edited = stored.map((row) => ({ ...row, version: row.version + 1 }));
    assert.deepEqual(await data('list_transactions'), edited);
  } finally {
    await quor.stop();
  }
});

test('the transfer editor checks the amount, then the cards, and leaves one pair with the new amount', async () => {
  const { quor, data, card } = await program();
  try {
    const savings = await card('Savings');
    const { transferPairId } = await data('create_transfer', {
      date: '2025-05-02',
      fromAccountId: 1,
      toAccountId: savings,
      amount: 75,
    });
    const stored = await data('list_transactions');
    const page = await openRegister(browser, quor);
    // The leg into Savings opens it; From and To still follow the signs of the two legs.
    const incoming = rows(page).filter({ has: page.locator('.tx-positive') });
    await incoming.getByRole('button', { name: 'Edit transfer' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Transfer' });
    const from = dialog.getByLabel('From');
    const to = dialog.getByLabel('To');
    const amount = dialog.getByPlaceholder('Amount');
    const note = dialog.getByPlaceholder('Note');
    assert.deepEqual(
      await Promise.all([from, to, amount, note].map((field) => field.inputValue())),
      ['1', String(savings), '75', 'Transfer'],
    );

    await amount.fill('');
    await to.selectOption({ label: 'Main Account' });
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await dialog.getByText('Enter an amount greater than 0.', { exact: true }).waitFor();
    await amount.fill('120');
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await dialog.getByText('Choose two different accounts.', { exact: true }).waitFor();
    assert.deepEqual(await data('list_transactions'), stored);

    await to.selectOption({ label: 'Savings' });
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await toast(page, 'Transfer updated').waitFor();
    assert.equal(await dialog.count(), 0);
    const legs = await data('list_transactions');
    assert.deepEqual(
      legs.map((leg) => [leg.type, leg.date, leg.description, leg.account_id, leg.amount]).sort(),
      [
        ['transfer', '2025-05-02', 'Transfer', 1, -120],
        ['transfer', '2025-05-02', 'Transfer', savings, 120],
      ].sort(),
    );
    assert.equal(legs[0].transfer_pair_id, legs[1].transfer_pair_id);
    assert.notEqual(legs[0].transfer_pair_id, transferPairId);
    assert.equal(await rows(page).count(), 2);
    assert.equal(await text(filteredTotal(page)), `+${await money(page, 0)}`);
  } finally {
    await quor.stop();
  }
});

test('saving a transfer whose pair is gone is refused, closes the editor and adds no pair', async () => {
  const { quor, data, card } = await program();
  try {
    const savings = await card('Savings');
    const transfer = { date: '2025-05-02', fromAccountId: 1, toAccountId: savings, amount: 75 };
    await data('create_transfer', transfer);
    const page = await openRegister(browser, quor);
    await rows(page).first().getByRole('button', { name: 'Edit transfer' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Transfer' });
    const [leg] = await data('list_transactions');
    await data('delete_transfer_pair', { id: leg.id, version: leg.version });
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await toast(page, 'This transaction no longer exists.').waitFor();
    await dialog.waitFor({ state: 'detached' });
    await page.getByText('No transactions yet.').waitFor();
    assert.deepEqual(await data('list_transactions'), []);
  } finally {
    await quor.stop();
  }
});

// Two registers show the same transfer; one edits it, which gives the pair new rows: the other's
// delete of the row it shows is refused rather than reported done, and its list is read again.
test('deleting a transfer that another window edited meanwhile is refused', async () => {
  const { quor, data, card } = await program();
  try {
    const savings = await card('Savings');
    await data('create_transfer', {
      date: '2025-05-02', fromAccountId: 1, toAccountId: savings, amount: 75,
    });
    const stale = await openRegister(browser, quor);
    const editing = await openRegister(browser, quor);
    await rows(editing).first().getByRole('button', { name: 'Edit transfer' }).click();
    const dialog = editing.getByRole('dialog', { name: 'Edit Transfer' });
    await dialog.getByPlaceholder('Amount').fill('90');
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await toast(editing, 'Transfer updated').waitFor();

    await rows(stale).first().getByRole('button', { name: 'Delete' }).click();
    await stale.getByRole('button', { name: 'Delete', exact: true }).last().click();
    await toast(stale, 'Failed to delete transaction: This transaction no longer exists.').waitFor();
    await rows(stale).filter({ hasText: await money(stale, 90) }).first().waitFor();
    const legs = await data('list_transactions');
    assert.deepEqual(legs.map((leg) => Math.abs(leg.amount)), [90, 90]);
  } finally {
    await quor.stop();
  }
});

test('one breakdown panel and one currency panel at a time, each closed by its toggle', async () => {
  const { quor, entry } = await program();
  try {
    const course = await foreignExpense(entry, 'Online course', {
      currency: 'USD', original: 10, rate: 18.5, tax: 2, shipping: 1, date: '2025-05-01',
    });
    const ebook = await foreignExpense(entry, 'Ebook', {
      currency: 'EUR', original: 5, rate: 20, tax: 1, date: '2025-05-03',
    });
    const page = await openRegister(browser, quor);
    const m = (amount) => money(page, amount);
    const breakdown = {
      [course]: [
        `Item cost ${await m(129.5)}`,
        `Tax ${await m(37)}`,
        `Shipping ${await m(18.5)}`,
        `Total ${await m(185)}`,
      ],
      [ebook]: [`Item cost ${await m(80)}`, `Tax ${await m(20)}`, `Total ${await m(100)}`],
    };
    const conversion = {
      [course]: ['Original 10,00 USD', 'Rate 1 USD = 18,5000 ZAR', `Converted ${await m(185)}`],
      [ebook]: ['Original 5,00 EUR', 'Rate 1 EUR = 20,0000 ZAR', `Converted ${await m(100)}`],
    };
    const row = (id) => page.locator(`tr.tx-row[data-id="${id}"]`);
    const toggleBreakdown = (id) => row(id).getByTitle('Tax/shipping breakdown').click();

    await toggleBreakdown(course);
    assert.deepEqual(await openPanels(page), { [course]: [breakdown[course]] });
    await toggleBreakdown(ebook);
    assert.deepEqual(await openPanels(page), { [ebook]: [breakdown[ebook]] });
    await row(course).getByTitle('Originally USD').click();
    assert.deepEqual(await openPanels(page), { [ebook]: [breakdown[ebook]], [course]: [conversion[course]] });
    await row(ebook).getByTitle('Originally EUR').click();
    assert.deepEqual(await openPanels(page), { [ebook]: [breakdown[ebook], conversion[ebook]] });
    await toggleBreakdown(ebook);
    assert.deepEqual(await openPanels(page), { [ebook]: [conversion[ebook]] });
    await row(ebook).getByTitle('Originally EUR').click();
    assert.deepEqual(await openPanels(page), {});
  } finally {
    await quor.stop();
  }
});

test('the Activity view lists the transfers and the opened cards in place of the table', async () => {
  const { quor, data, card } = await program();
  try {
    const savings = await card('Savings');
    const transfer = { date: '2025-05-02', fromAccountId: 1, toAccountId: savings, amount: 75 };
    await data('create_transfer', transfer);
    await data('create_transfer', {
      date: '2025-05-09',
      fromAccountId: savings,
      toAccountId: 1,
      amount: 30,
      description: 'Payday distribution',
    });
    const page = await openRegister(browser, quor);
    const button = page.getByRole('button', { name: 'Activity' });
    assert.equal(await button.getAttribute('title'), 'Show Activity');
    await button.click();
    await page.getByText('4 activities', { exact: true }).waitFor();
    assert.equal(await button.getAttribute('title'), 'Show Transactions');
    assert.equal(await rows(page).count(), 0);
    assert.equal(await text(filteredTotal(page)), `+${await money(page, 0)}`);

    const items = await page.locator('.tx-activity li').evaluateAll((lines) =>
      lines.map((line) =>
        [...line.querySelectorAll('span')].map((part) => part.textContent.replace(/\s+/g, ' ')),
      ),
    );
    // Cards are stamped with the clock's creation time, so they sort above these older transfers.
    const opened = items.slice(0, 2).map(([description, , details]) => [description, details]);
    assert.deepEqual(opened.sort(), [
      ['Card opened: Main Account', `${await money(page, 0)} starting balance`],
      ['Card opened: Savings', `${await money(page, 0)} starting balance`],
    ]);
    assert.deepEqual(items.slice(2), [
      ['Distribution: Payday distribution', '2025-05-09', `${await money(page, 30)} moved`],
      [
        'Transfer: Main Account → Savings',
        '2025-05-02',
        `-${await money(page, 75)} / +${await money(page, 75)}`,
      ],
    ]);

    await button.click();
    assert.equal(await rows(page).count(), 4);
  } finally {
    await quor.stop();
  }
});
