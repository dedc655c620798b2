// The statement import over the loopback mode: the Import card of the settings page, the file
// from the test dialog queue, the column mapping, the review and the rows in the ledger.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser, text } from './harness.mjs';
import { program, toast } from './register.mjs';

const statements = resolve(import.meta.dirname, '../fixtures/import/statements');

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

async function openImportCard(quor) {
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(`${quor.base}settings?token=${quor.token}`);
  await page.getByRole('button', { name: /^Import/ }).click();
  return page;
}

// Picks `file` in the (queued) open dialog with `bank` chosen; answers the mapping dialog.
async function readStatement(page, call, bank, file) {
  if (bank === 'Nedbank') await page.getByLabel('Other banks').selectOption({ label: bank });
  else await page.getByRole('button', { name: bank, exact: true }).click();
  await call('plugin:test|queue_dialog_answer', { dialog: 'open', answer: file });
  await page.getByRole('button', { name: 'Import Bank Statement (CSV)' }).click();
  const mapping = page.getByRole('dialog', { name: 'CSV Import' });
  await mapping.waitFor();
  return mapping;
}

const reviewButton = (mapping) => mapping.getByRole('button', { name: /^Review \d+ Transactions?$/ });

test('a bank statement goes from the file through the review into the ledger', async () => {
  const { quor, call, data } = await program();
  try {
    const page = await openImportCard(quor);
    const mapping = await readStatement(page, call, 'FNB', join(statements, 'fnb_semicolon.csv'));
    assert.equal(await text(mapping.locator('.imp-subtitle')), '3 rows, 4 columns · FNB detected');
    await reviewButton(mapping).click();

    const review = page.getByRole('dialog', { name: 'Import Review' });
    const lines = review.locator('.imp-row');
    assert.equal(await text(review.locator('.imp-subtitle')), '3 items');
    // 31/04/2026 is no date: the row shows the bank's text and starts unselected.
    const vodacom = lines.nth(1);
    assert.equal(await vodacom.locator('input[type=date]').inputValue(), '');
    assert.equal(await text(vodacom.locator('.imp-date .imp-file-text')), '31/04/2026');
    assert.equal(await vodacom.getByLabel('Select row').isChecked(), false);
    // "Communication" is no built-in category: the select shows no choice and keeps it.
    assert.equal(await vodacom.getByLabel('Category').inputValue(), '');
    assert.equal(await text(review.locator('.imp-count')), '2 of 3 selected');

    await review.getByRole('button', { name: '+ Add row' }).click();
    assert.equal(await lines.nth(3).locator('input[type=date]').inputValue(), '2025-06-30');
    await vodacom.getByLabel('Select row').check();
    await review.getByRole('button', { name: 'Import 4 Transactions' }).click();
    await toast(page, 'Import failed: This row has no date: "Vodacom airtime".').waitFor();
    assert.equal(await vodacom.getAttribute('data-undated'), 'true');
    assert.equal((await data('list_transactions')).length, 0);

    await vodacom.locator('input[type=date]').fill('2026-04-30');
    await lines.nth(0).getByLabel('Amount').fill('1200.5');
    await review.getByRole('button', { name: 'Import 4 Transactions' }).click();
    // The added row has no description and is not written.
    await toast(page, 'Imported 3 transactions').waitFor();
    await page.getByRole('dialog').waitFor({ state: 'detached' });

    const written = (await data('list_transactions')).map((row) => [
      row.date,
      row.description,
      row.amount,
      row.category,
    ]);
    assert.deepEqual(written, [
      ['2026-04-30', 'Vodacom airtime', -99, 'Communication'],
      ['2026-03-05', 'Refund "duplicate" charge', 250, 'Other'],
      ['2026-03-02', 'Checkers Hyper', -1200.5, 'Groceries'],
    ]);
    await page.goto(`${quor.base}transactions?token=${quor.token}`);
    await page.locator('tr.tx-row', { hasText: 'Checkers Hyper' }).waitFor();
  } finally {
    await quor.stop();
  }
});

test('Generic names no bank, and without an amount column there is nothing to review', async () => {
  const { quor, call } = await program();
  try {
    const page = await openImportCard(quor);
    let mapping = await readStatement(page, call, 'Generic', join(statements, 'standard_bank.csv'));
    // The columns are detected, but no bank is named.
    assert.equal(await text(mapping.locator('.imp-subtitle')), '4 rows, 4 columns');
    assert.equal(await mapping.getByLabel('amount', { exact: true }).inputValue(), '2');
    await mapping.getByText('Cancel', { exact: true }).click();

    // A balance is never taken for the amount: Review waits, and says why.
    mapping = await readStatement(page, call, 'Generic', join(statements, 'no_amount_column.csv'));
    assert.equal(await reviewButton(mapping).isDisabled(), true);
    assert.equal(await mapping.getByLabel('amount', { exact: true }).inputValue(), '-1');
    assert.equal(
      await text(mapping.getByRole('status')),
      'No amount column was recognised in this file. Choose the amount column to review the rows.',
    );
    await mapping.getByLabel('amount', { exact: true }).selectOption({ label: 'Balance' });
    assert.equal(await reviewButton(mapping).isDisabled(), false);
    assert.equal(await mapping.getByRole('status').count(), 0);
    await mapping.getByText('Cancel', { exact: true }).click();

    // "Debit/Credit" is neither a debit nor a credit column.
    mapping = await readStatement(page, call, 'FNB', join(statements, 'debit_credit_header.csv'));
    assert.equal(await reviewButton(mapping).isDisabled(), true);
    await mapping.getByText('Cancel', { exact: true }).click();

    // The file's text is shown as text.
    const folder = mkdtempSync(join(tmpdir(), 'quor-import-'));
    const file = join(folder, 'markup.csv');
    writeFileSync(file, 'Date,Description,Amount\n2026-01-02,<b>Shop</b><img src=x>,-5\n');
    mapping = await readStatement(page, call, 'Nedbank', file);
    assert.equal(await text(mapping.locator('.imp-subtitle')), '1 row, 3 columns · Nedbank detected');
    assert.equal(await mapping.locator('img, b').count(), 0);
    assert.equal(await text(mapping.locator('td').nth(1)), '<b>Shop</b><img src=x>');

    await mapping.getByText('Cancel', { exact: true }).click();
    await call('plugin:test|queue_dialog_answer', { dialog: 'open', answer: join(folder, 'gone.csv') });
    await page.getByRole('button', { name: 'Import Bank Statement (CSV)' }).click();
    await toast(page, `Failed to read CSV: Couldn't open ${join(folder, 'gone.csv')}`).waitFor();
  } finally {
    await quor.stop();
  }
});

test('the banks own layouts: Capitec with its fee column, Standard Bank without a header', async () => {
  const { quor, call, data } = await program();
  try {
    const page = await openImportCard(quor);
    let mapping = await readStatement(page, call, 'Capitec', join(statements, 'capitec.csv'));
    assert.equal(await text(mapping.locator('.imp-subtitle')), '5 rows, 12 columns · Capitec detected');
    // Money Out and Money In are the pair, the fee column beside them.
    assert.equal(await mapping.getByLabel('Debit', { exact: true }).inputValue(), '9');
    assert.equal(await mapping.getByLabel('Credit', { exact: true }).inputValue(), '8');
    assert.equal(await mapping.getByLabel('fee (optional)').inputValue(), '10');
    assert.equal(await mapping.getByLabel('date', { exact: true }).inputValue(), '3');
    await reviewButton(mapping).click();

    const review = page.getByRole('dialog', { name: 'Import Review' });
    assert.equal(await text(review.locator('.imp-subtitle')), '6 items');
    await review.getByRole('button', { name: 'Import 6 Transactions' }).click();
    await toast(page, 'Imported 6 transactions').waitFor();
    const written = (await data('list_transactions')).map((row) => [
      row.date,
      row.description,
      row.amount,
      row.is_fee,
      row.is_atm,
    ]);
    assert.deepEqual(written, [
      ['2026-03-26', 'SMS Notification Fee', -0.2, true, false],
      ['2026-03-25', 'Salary ACME', 1215, false, false],
      ['2026-03-05', 'Monthly Account Admin Fee', -7.5, true, false],
      ['2026-03-03', 'Fee: Cash Withdrawal', -10, true, false],
      ['2026-03-03', 'Cash Withdrawal', -500, false, true],
      ['2026-02-28', 'Checkers Sandton', -350, false, false],
    ]);
    // The statement's own movement, fees included: 12 500.00 to 12 847.30.
    const sum = written.reduce((total, row) => total + row[2], 0);
    assert.equal(Math.round(sum * 100) / 100, 347.3);

    await page.getByRole('button', { name: /^Import/ }).click();
    mapping = await readStatement(page, call, 'Generic', join(statements, 'standard_bank_headerless.csv'));
    assert.equal(await text(mapping.locator('.imp-subtitle')), '3 rows, 3 columns · Standard Bank detected');
    await reviewButton(mapping).click();
    const lines = page.getByRole('dialog', { name: 'Import Review' }).locator('.imp-row');
    await lines.nth(2).waitFor();
    assert.equal(await lines.count(), 3);
    assert.equal(await lines.nth(0).locator('input[type=date]').inputValue(), '2026-03-01');
    assert.equal(await lines.nth(0).getByLabel('Amount').inputValue(), '150');
    assert.equal(await lines.nth(1).locator('.imp-description').inputValue(), 'CREDIT TRANSFER ACME SALARY');
    assert.equal(await lines.nth(1).getByLabel('Category').inputValue(), 'Salary');
  } finally {
    await quor.stop();
  }
});

test('a debit and credit pair can be chosen where one amount column was guessed', async () => {
  const { quor, call } = await program();
  try {
    const page = await openImportCard(quor);
    const folder = mkdtempSync(join(tmpdir(), 'quor-import-'));
    const file = join(folder, 'in_out.csv');
    writeFileSync(file, 'Date,Description,Received,Spent\n2026-03-01,Coffee,,35.00\n2026-03-02,Refund,20.00,\n');
    const mapping = await readStatement(page, call, 'Generic', file);
    assert.equal(await reviewButton(mapping).isDisabled(), true);
    await mapping.getByLabel('Separate debit and credit columns').check();
    await mapping.getByLabel('Debit', { exact: true }).selectOption({ label: 'Spent' });
    await mapping.getByLabel('Credit', { exact: true }).selectOption({ label: 'Received' });
    await reviewButton(mapping).click();
    const lines = page.getByRole('dialog', { name: 'Import Review' }).locator('.imp-row');
    assert.equal(await lines.nth(0).getByLabel('Amount').inputValue(), '35');
    assert.equal(await lines.nth(0).getByLabel('Type').inputValue(), 'expense');
    assert.equal(await lines.nth(1).getByLabel('Type').inputValue(), 'income');
  } finally {
    await quor.stop();
  }
});

test('amounts are read whole as spreadsheets write them, or shown as the file writes them', async () => {
  const { quor, call, data } = await program();
  try {
    const page = await openImportCard(quor);
    // Excel on a South African machine: "-1249,9" and "-12,5", the last 0 dropped.
    let mapping = await readStatement(page, call, 'FNB', join(statements, 'excel_general_comma.csv'));
    await reviewButton(mapping).click();
    let review = page.getByRole('dialog', { name: 'Import Review' });
    await review.getByRole('button', { name: 'Import 3 Transactions' }).click();
    await toast(page, 'Imported 3 transactions').waitFor();
    const amounts = (await data('list_transactions')).map((row) => row.amount);
    assert.deepEqual(amounts, [-12.5, -1249.9, 25000]);

    await page.getByRole('button', { name: /^Import/ }).click();
    mapping = await readStatement(page, call, 'Generic', join(statements, 'amount_forms.csv'));
    await reviewButton(mapping).click();
    review = page.getByRole('dialog', { name: 'Import Review' });
    const lines = review.locator('.imp-row');
    assert.equal(await lines.nth(0).getByLabel('Amount').inputValue(), '1234.56');
    // "R 12.34.56" is no amount: the field waits empty under the file's own text, unselected.
    const clicks = lines.nth(6);
    assert.equal(await clicks.getByLabel('Amount').inputValue(), '');
    assert.equal(await text(clicks.locator('.imp-amount-cell .imp-file-text')), 'R 12.34.56');
    assert.equal(await clicks.getByLabel('Select row').isChecked(), false);
    assert.equal(await text(review.locator('.imp-count')), '6 of 7 selected');
    await clicks.getByLabel('Amount').fill('12,34');
    await clicks.getByLabel('Type').selectOption('expense');
    await clicks.getByLabel('Select row').check();
    await review.getByRole('button', { name: 'Import 7 Transactions' }).click();
    await toast(page, 'Imported 7 transactions').waitFor();
    const written = await data('list_transactions');
    assert.equal(written.find((row) => row.description === 'Clicks').amount, -12.34);
  } finally {
    await quor.stop();
  }
});
