// Two pages on one program, each showing the same rows or cards. The second page changes or
// deletes a record; then the first page presses a button on the record as it still shows it. The
// write is refused in the program's words, nothing is written, the first page reads its list
// again, and an editor open on the record closes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, text } from './harness.mjs';
import { openRegister, program, rows, toast } from './register.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

const editor = (page) => page.locator('tr.tx-editor');
const row = (page, description) => rows(page).filter({ hasText: description });
const count = (page) => text(page.locator('.tx-count'));
const filteredTotal = (page) => text(page.locator('.tx-total strong'));

async function openEditor(page, description) {
  await row(page, description).getByRole('button', { name: 'Edit', exact: true }).click();
  return editor(page);
}

const save = (form) => form.getByRole('button', { name: 'Save', exact: true }).click();

// Main Account (card 1) and Savings B, with four rows on the first.
async function ledger() {
  const fixture = await program();
  const savings = await fixture.card('Savings B');
  await fixture.entry('Salary', 5000, { category: 'Salary', date: '2025-05-02' });
  await fixture.entry('Rent', -3000, { date: '2025-05-03' });
  await fixture.entry('Coffee', -15, { date: '2025-05-04' });
  const bread = await fixture.entry('Bread', -20, { date: '2025-05-05' });
  return { ...fixture, savings, bread };
}

const stored = async (data, id) => (await data('list_transactions')).find((t) => t.id === id);

test('an in-row edit of a row another page changed meanwhile is refused and undoes nothing', async () => {
  const { quor, data, bread } = await ledger();
  try {
    const first = await openRegister(browser, quor);
    const second = await openRegister(browser, quor);
    const stale = await openEditor(first, 'Bread');
    await stale.getByPlaceholder('Amount').fill('35');

    const other = await openEditor(second, 'Bread');
    await other.getByPlaceholder('Description').fill('Bread and milk');
    await other.getByPlaceholder('Amount').fill('140');
    const card = other.locator('select').filter({ hasText: 'Savings B' });
    await card.selectOption({ label: 'Savings B' });
    await save(other);
    await toast(second, 'Transaction updated').waitFor();
    const changed = await stored(data, bread);

    await save(stale);
    await toast(first, 'This transaction was changed; the list is refreshed.').waitFor();
    await editor(first).waitFor({ state: 'detached' });
    await row(first, 'Bread and milk').waitFor();
    assert.match(await text(row(first, 'Bread and milk')), /Savings B/);
    assert.equal(await toast(first, 'Transaction updated').count(), 0);
    assert.deepEqual(await stored(data, bread), changed);
    assert.deepEqual([changed.description, changed.amount], ['Bread and milk', -140]);
    await first.close();
    await second.close();
  } finally {
    await quor.stop();
  }
});

test('an in-row edit of a row another page deleted reads the register again and closes', async () => {
  const { quor, data, bread } = await ledger();
  try {
    await data('add_document', {
      transactionId: bread,
      filename: `${bread}_1_abcdef.pdf`,
      originalName: 'slip.pdf',
      mimeType: 'application/pdf',
      fileSize: 10,
      filePath: `${bread}_1_abcdef.pdf`,
    });
    const first = await openRegister(browser, quor);
    const second = await openRegister(browser, quor);
    assert.equal(await count(first), '4 of 4 total');
    const stale = await openEditor(first, 'Bread');
    await stale.getByText('slip.pdf').waitFor();
    await stale.getByPlaceholder('Amount').fill('35');

    await row(second, 'Bread').getByRole('button', { name: 'Delete' }).click();
    const confirm = second.getByRole('alertdialog', { name: 'Delete transaction?' });
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await toast(second, 'Transaction deleted').waitFor();

    await save(stale);
    await toast(first, 'This transaction no longer exists.').waitFor();
    await editor(first).waitFor({ state: 'detached' });
    await first.locator('.tx-count', { hasText: '3 of 3 total' }).waitFor();
    assert.equal(await filteredTotal(first), `+${await money(first, 5000 - 3000 - 15)}`);
    assert.equal(await row(first, 'Bread').count(), 0);
    assert.equal(await first.getByRole('button', { name: 'Attach' }).count(), 0);
    assert.equal(await first.getByRole('button', { name: 'Remove' }).count(), 0);
    assert.equal((await data('list_transactions')).length, 3);
    await first.close();
    await second.close();
  } finally {
    await quor.stop();
  }
});

test('a bulk delete of selected rows one of which another page changed deletes nothing', async () => {
  const { quor, data } = await ledger();
  try {
    const first = await openRegister(browser, quor);
    const second = await openRegister(browser, quor);
    for (const description of ['Coffee', 'Rent'])
      await row(first, description).getByRole('checkbox', { name: 'Select row' }).check();

    const other = await openEditor(second, 'Coffee');
    await other.getByPlaceholder('Description').fill('Coffee beans');
    await save(other);
    await toast(second, 'Transaction updated').waitFor();
    const before = await data('list_transactions');

    await first.getByRole('button', { name: 'Delete selected' }).click();
    const confirm = first.getByRole('alertdialog', { name: 'Delete 2 transactions?' });
    await confirm.getByRole('button', { name: 'Delete Selected' }).click();
    await toast(
      first,
      'Failed to delete transactions: This transaction was changed; the list is refreshed.',
    ).waitFor();
    await row(first, 'Coffee beans').waitFor();
    assert.deepEqual(await data('list_transactions'), before);
    await first.close();
    await second.close();
  } finally {
    await quor.stop();
  }
});

test("a card's purpose saved over another page's change of the card is refused", async () => {
  const { quor, data } = await ledger();
  try {
    const open = async () => {
      const page = await browser.newPage();
      await page.goto(`${quor.base}accounts?token=${quor.token}`);
      return page;
    };
    const main = (page) => page.locator('.card-tile', { hasText: 'Main Account' });
    const first = await open();
    const second = await open();
    const purpose = async (page, label) => {
      await main(page).getByRole('button', { name: 'Set purpose' }).click();
      const choice = main(page).getByRole('combobox', { name: 'Purpose of Main Account' });
      await choice.selectOption({ label });
    };
    await purpose(first, 'Everyday Spending');
    await purpose(second, 'Emergency Fund');
    await main(second).getByRole('button', { name: 'Save' }).click();
    await toast(second, 'Purpose saved').waitFor();

    await main(first).getByRole('button', { name: 'Save' }).click();
    await toast(first, "Couldn't save: This card was changed; the list is refreshed.").waitFor();
    await main(first).locator('.row-text', { hasText: 'Purpose: Emergency Fund' }).waitFor();
    assert.equal(await main(first).getByRole('combobox').count(), 0);
    const [card] = await data('list_accounts');
    assert.equal(card.purpose, 'emergency');
    await first.close();
    await second.close();
  } finally {
    await quor.stop();
  }
});
