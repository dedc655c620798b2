// The tools page over the loopback mode: the tab bar, figures that follow the last keystroke,
// saved scenarios (with a write the store refuses), and the tax estimator with its history.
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
const panel = (page, tab) => page.getByRole('tabpanel', { name: tab });
const card = (scope, label) =>
  scope
    .locator('.tool-card')
    .filter({ has: scope.page().locator('.tool-card-label').getByText(label, { exact: true }) });
const figure = async (scope, label) => text(card(scope, label).locator('.tool-card-value'));

async function program() {
  const quor = await startQuor({ env: { QUOR_TODAY: '2026-06-01' } });
  async function call(command, args = {}) {
    const { status, body } = await quor.call(command, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  return { quor, call };
}

async function openTools(quor) {
  const page = await browser.newPage();
  await page.goto(`${quor.base}tools?token=${quor.token}`);
  await page.getByRole('tab', { name: 'Installment Calculator' }).waitFor();
  return page;
}

async function fill(scope, values) {
  for (const [label, value] of Object.entries(values))
    await scope.getByLabel(label, { exact: true }).fill(value);
}

test('thirteen tabs in order, the first selected, each keeping its fields', async () => {
  const { quor } = await program();
  try {
    const page = await openTools(quor);
    const tabs = page.getByRole('tab');
    assert.deepEqual(await tabs.allTextContents(), [
      'Installment Calculator',
      'Currency Converter',
      'Tax Estimator',
      'Item Comparison',
      'Account Growth',
      'VAT Calculator',
      'Mortgage',
      'Rent vs Buy',
      'Retirement',
      'Loan',
      'Import Duty',
      'Credit Score',
      'Multi-Currency Wallet',
    ]);
    assert.equal(await tabs.first().getAttribute('aria-selected'), 'true');
    await page.getByRole('tab', { name: 'Mortgage' }).click();
    await fill(panel(page, 'Mortgage'), { 'Property Price': 'R1 200 000' });
    await page.getByRole('tab', { name: 'VAT Calculator' }).click();
    const vat = panel(page, 'VAT Calculator');
    await fill(vat, { 'Amount (excl. VAT)': '100' });
    assert.equal(await figure(vat, 'Incl. VAT'), await money(page, 115));
    await vat.getByRole('button', { name: 'Remove VAT' }).click();
    await card(vat, 'Incl. VAT').getByText(await money(page, 100)).waitFor();
    await page.getByRole('tab', { name: 'Mortgage' }).click();
    // The money filter dropped what is no part of an amount; the field survived the tab switch.
    assert.equal(
      await panel(page, 'Mortgage').getByLabel('Property Price').inputValue(),
      '1200000',
    );
    assert.equal(await panel(page, 'VAT Calculator').isVisible(), false);
  } finally {
    await quor.stop();
  }
});

test('fast typing shows the figure of the last keystroke', async () => {
  const { quor } = await program();
  try {
    const page = await openTools(quor);
    await page.getByRole('tab', { name: 'Mortgage' }).click();
    const mortgage = panel(page, 'Mortgage');
    await fill(mortgage, { 'Property Price': '1200000', 'Deposit Amount': '120000' });
    await fill(mortgage, { 'Interest Rate (%)': '11.75' });
    await mortgage.getByLabel('Bond Term (years)').pressSequentially('20');
    await mortgage.getByLabel('Extra Monthly Payment (optional)').pressSequentially('500');
    const withExtra = await money(page, 12204.04);
    await card(mortgage, 'Monthly Payment (with extra)').getByText(withExtra).waitFor();
    assert.equal(await figure(mortgage, 'Time Saved'), '2 years 9 months');
    assert.equal(await figure(mortgage, 'Interest Saved'), await money(page, 282733.2));
    // The sentence repeats the rate typed as every figure reads, with the decimal comma.
    await mortgage.getByText(/ bond at 11,75% over 20 years costs /).waitFor();
    // A term past 100 years gives the placeholder, never a run of months.
    await mortgage.getByLabel('Bond Term (years)').pressSequentially('1');
    await mortgage
      .getByText('Fill in the property details to see your bond breakdown.')
      .waitFor();
  } finally {
    await quor.stop();
  }
});

// A second point is dropped as typed; a deposit that still reads as no number is marked where it
// stands and named by the save, never taken for 0 nor blamed on the price, rate and term.
test('a deposit that is no number is marked and named', async () => {
  const { quor } = await program();
  try {
    const page = await openTools(quor);
    const installment = panel(page, 'Installment Calculator');
    const deposit = installment.getByLabel('Deposit (optional)', { exact: true });
    await deposit.pressSequentially('1.2.3');
    assert.equal(await deposit.inputValue(), '1.23');
    await fill(installment, {
      'Item name (e.g. iPhone 16)': 'Phone',
      'Cash price': '12000',
      'Annual interest rate (%)': '21',
      'Term (months)': '24',
    });
    await deposit.fill('1,2,3');
    await installment.locator('input[aria-invalid="true"]').waitFor();
    assert.equal(await deposit.getAttribute('aria-invalid'), 'true');
    await installment.getByRole('button', { name: 'Save Scenario' }).click();
    await installment.getByRole('alert').getByText('The deposit is not a number.').waitFor();
    await deposit.fill('1 000');
    await page.waitForFunction(() => !document.querySelector('input[aria-invalid="true"]'));
  } finally {
    await quor.stop();
  }
});

test('scenarios save, load and remove; a refused write is reported and not shown', async () => {
  const { quor, call } = await program();
  try {
    const page = await openTools(quor);
    await page.getByRole('tab', { name: 'Loan' }).click();
    const loan = panel(page, 'Loan');
    await loan.getByRole('button', { name: 'Save Scenario' }).click();
    await loan.getByRole('alert').getByText('Fill in amount, rate, and term first.').waitFor();

    await fill(loan, { 'Loan Amount': '250000', 'Interest Rate (%)': '11.75', 'Loan Term': '60' });
    await loan.getByRole('button', { name: 'Months' }).click();
    await loan.getByRole('button', { name: 'Save Scenario' }).click();
    await toast(page, 'Loan scenario saved').waitFor();
    const saved = loan.locator('.tool-saved li');
    assert.deepEqual(await saved.locator('.tool-saved-name').allTextContents(), ['Loan 1']);

    await loan.getByRole('button', { name: 'Clear' }).click();
    assert.equal(await loan.getByLabel('Loan Amount').inputValue(), '');
    await loan.getByRole('button', { name: 'Loan 1' }).click();
    assert.equal(await loan.getByRole('textbox', { name: 'Loan Term' }).inputValue(), '60');
    assert.equal(await loan.getByRole('button', { name: 'Months' }).getAttribute('aria-pressed'), 'true');
    assert.equal(await figure(loan, 'Monthly Payment'), await money(page, 5529.58));

    // The store refuses the next write of this list.
    const db = await call('plugin:sql|load', { db: 'sqlite:ploverbook.db' });
    await call('plugin:sql|execute', {
      db,
      query:
        "CREATE TRIGGER refuse_loans BEFORE UPDATE ON settings WHEN NEW.key = 'loan_scenarios'" +
        " BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
      values: [],
    });
    await fill(loan, { 'Scenario name (optional)': 'Never stored' });
    await loan.getByRole('button', { name: 'Save Scenario' }).click();
    // The user reads the program's sentence, never SQLite's own words.
    await toast(page, "Couldn't save: This could not be saved:").waitFor();
    assert.deepEqual(await saved.locator('.tool-saved-name').allTextContents(), ['Loan 1']);
    await loan.getByRole('button', { name: 'Remove' }).click();
    await toast(page, "Couldn't save:").nth(1).waitFor();
    assert.deepEqual(await saved.locator('.tool-saved-name').allTextContents(), ['Loan 1']);

    await call('plugin:sql|execute', { db, query: 'DROP TRIGGER refuse_loans', values: [] });
    await loan.getByRole('button', { name: 'Remove' }).click();
    await toast(page, 'Scenario deleted').waitFor();
    assert.equal(await saved.count(), 0);
    assert.equal(
      await call('plugin:data|get_setting', { key: 'loan_scenarios' }),
      '[]',
    );
  } finally {
    await quor.stop();
  }
});

test('tax: calculate, save, load from history, and remove after confirmation', async () => {
  const { quor, call } = await program();
  try {
    const page = await openTools(quor);
    await page.getByRole('tab', { name: 'Tax Estimator' }).click();
    const tax = panel(page, 'Tax Estimator');
    const year = tax.getByLabel('Tax year');
    assert.equal(await year.inputValue(), '2026/2027');
    assert.equal(await text(year.locator('option:checked')), '2026/2027 (current)');
    await tax.getByText('R430 000/year', { exact: false }).waitFor();
    // The guide's tip pairs the current year's cap with the same year's rebate.
    await page.getByRole('button', { name: 'Guide', exact: true }).click();
    const guide = page.getByRole('dialog', { name: 'Page Guide' });
    await guide
      .getByText('max R430k/year), medical scheme fees credit (fixed monthly amount), primary ' +
        'rebate (R17 820 for 2026/2027)', { exact: false })
      .waitFor();
    await guide.getByRole('button', { name: 'Close', exact: true }).click();

    await tax.getByRole('button', { name: 'Calculate' }).click();
    await tax.getByRole('alert').getByText('Enter your income first.').waitFor();
    await fill(tax, { Income: '37500' });
    await year.selectOption('2025/2026');
    await tax.getByText('R350 000/year', { exact: false }).waitFor();
    await tax.getByRole('button', { name: 'Calculate' }).click();
    await card(tax, 'Final Tax (Monthly / PAYE)').waitFor();
    assert.equal(await figure(tax, 'Final Tax (Monthly / PAYE)'), await money(page, 7064.33));
    assert.equal(await figure(tax, 'Effective / Marginal Rate'), '18,8% / 31%');
    assert.equal(await card(tax, 'Retirement Deduction').count(), 0);

    await tax.getByRole('button', { name: 'Save', exact: true }).click();
    await toast(page, 'Simulation saved to history').waitFor();
    const rows = tax.locator('.tool-history li');
    assert.equal(await text(rows.locator('.tool-history-label')), 'Monthly ZAR 37500');
    assert.match(await text(rows.locator('.tool-history-meta')), /^2025\/2026 · \d{4}-\d\d-\d\d$/);

    await tax.getByRole('button', { name: 'Annual' }).click();
    await page.waitForFunction(
      () => document.querySelector('[aria-label="Income"]')?.value === '450000',
    );
    await tax.getByRole('button', { name: 'Clear' }).click();
    assert.equal(await tax.getByLabel('Income', { exact: true }).inputValue(), '');
    await tax.getByText('Enter your income to see a full breakdown.').waitFor();
    await rows.getByRole('button', { name: /Monthly ZAR 37500/ }).click();
    await toast(page, 'Loaded from history').waitFor();
    assert.equal(await tax.getByLabel('Income', { exact: true }).inputValue(), '37500');
    assert.equal(await year.inputValue(), '2025/2026');
    assert.equal(await figure(tax, 'Take-Home (Monthly)'), await money(page, 30258.55));

    await rows.getByRole('button', { name: 'Remove' }).click();
    const confirm = page.getByRole('alertdialog', { name: 'Remove this simulation?' });
    assert.equal(
      await text(confirm.locator('p')),
      'This will remove "Monthly ZAR 37500" from your saved history. This can\'t be undone.',
    );
    await confirm.getByRole('button', { name: 'Cancel' }).click();
    assert.equal(await rows.count(), 1);
    await rows.getByRole('button', { name: 'Remove' }).click();
    await confirm.getByRole('button', { name: 'Remove' }).click();
    await toast(page, 'Removed from history').waitFor();
    assert.equal(await rows.count(), 0);
    assert.deepEqual(await call('plugin:tools|tax_history'), []);
  } finally {
    await quor.stop();
  }
});

test('tax: offline dollars give the offline message; an unreadable saved row can only go', async () => {
  const { quor, call } = await program();
  try {
    const db = await call('plugin:sql|load', { db: 'sqlite:ploverbook.db' });
    await call('plugin:sql|execute', {
      db,
      query:
        'INSERT INTO tax_simulations (label, tax_year, input_json, result_json)' +
        " VALUES ('From an old copy', '2024/2025', '{', '{')",
      values: [],
    });
    const page = await openTools(quor);
    await call('plugin:finance|rates_network_changed', { online: false });
    await page.getByRole('tab', { name: 'Tax Estimator' }).click();
    const tax = panel(page, 'Tax Estimator');
    await fill(tax, { Income: '3000' });
    await tax.getByLabel('Income currency').selectOption('USD');
    await tax.getByRole('button', { name: 'Calculate' }).click();
    const offline = await call('plugin:finance|offline_rates_message');
    await tax.getByRole('alert').getByText(offline).waitFor();
    await tax.getByText('Enter your income to see a full breakdown.').waitFor();

    const row = tax.locator('.tool-history li');
    assert.match(await text(row), /^From an old copy2024\/2025 · \d{4}-\d\d-\d\dRemove$/);
    assert.equal(await row.getByRole('button', { name: /From an old copy/ }).isDisabled(), true);
    await row.getByRole('button', { name: 'Remove' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Remove' }).click();
    await toast(page, 'Removed from history').waitFor();
    assert.equal(await row.count(), 0);
  } finally {
    await quor.stop();
  }
});
