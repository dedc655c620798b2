// The tax-free savings page and the medical aid page over the loopback mode, with today fixed
// (QUOR_TODAY) and fixtures put in through the core's commands.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor, text } from './harness.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

async function program(today) {
  const quor = await startQuor({ env: { QUOR_TODAY: today } });
  async function ok(command, args = {}) {
    const { status, body } = await quor.call(`plugin:${command}`, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  return { quor, ok };
}

async function open(quor, path) {
  const page = await browser.newPage({ viewport: { width: 1440, height: 1400 } });
  await page.goto(`${quor.base}${path.slice(1)}?token=${quor.token}`);
  return page;
}

const toast = (page, words) => page.locator('.toast:not(.leaving)', { hasText: words });

// A summary or tile cell's words, blanks folded.
const words = async (locator) => (await locator.innerText()).replace(/\s+/g, ' ').trim();
const cell = (page, label) => words(page.locator('.plan-cell', { hasText: label }).first());

describe('the tax-free savings page', () => {
  let quor;
  let ok;

  before(async () => {
    ({ quor, ok } = await program('2027-03-15'));
    const card = { name: 'EasyEquities', type: 'savings', color: '#00e5a0', purpose: 'tfsa' };
    await ok('data|create_account', { ...card, startingBalance: 9000 });
    for (const [date, amount] of [
      ['2027-02-27', '3000'],
      ['2027-03-02', '4500.50'],
    ])
      await ok('tfsa|log_tfsa_contribution', { date, amount, description: '', accountId: 2 });
  });

  after(async () => {
    assert.equal(await quor?.stop(), 0);
  });

  // From 15 March 2027 the year is 2027/2028: only the March contribution is this year's, against
  // the latest published limit of 46 000.
  test('the figures are those of the real tax year', async () => {
    const page = await open(quor, '/tfsa');
    await page.getByText('Tax Year: 2027/2028').waitFor();
    const annual = await cell(page, 'Annual Limit');
    assert.match(annual, new RegExp(await money(page, 46000)));
    assert.match(annual, new RegExp(`${await money(page, 4500.5)}`));
    assert.match(annual, new RegExp(`${await money(page, 41499.5)} remaining`));
    assert.match(await cell(page, 'Lifetime Limit'), new RegExp(await money(page, 7500.5)));
    const balance = await cell(page, 'Account Balance');
    assert.match(balance, /Linked/);
    assert.match(balance, new RegExp(`Growth: ${await money(page, 1499.5)}`));
    const years = page.locator('.tfsa-year');
    assert.equal(
      await words(years.nth(0)),
      `2027/2028 Current ${await money(page, 4500.5)} of ${await money(page, 46000)} 10%`,
    );
    assert.equal(
      await words(years.nth(1)),
      `2026/2027 ${await money(page, 3000)} of ${await money(page, 46000)} 7%`,
    );
    await page.close();
  });

  test('a contribution is logged, refused at 0, and deleted', async () => {
    const page = await open(quor, '/tfsa');
    const form = page.locator('section', { hasText: 'Log Contribution' });
    await form.getByLabel('Amount (R)').fill('0');
    await form.getByRole('button', { name: 'Add' }).click();
    await toast(page, 'Enter a valid contribution amount').waitFor();

    await form.getByLabel('Amount (R)').fill('1500.5');
    await form.getByLabel('Description').fill('Bonus');
    await form.getByLabel('Linked Card').selectOption({ label: 'EasyEquities' });
    await form.getByRole('button', { name: 'Add' }).click();
    await toast(page, 'R1 500,5 contribution added').waitFor();
    assert.equal(await form.getByLabel('Amount (R)').inputValue(), '');
    const row = page.locator('tr', { hasText: 'Bonus' });
    assert.equal(await words(row), `2027-03-15 Bonus EasyEquities ${await money(page, 1500.5)}`);
    assert.equal(
      await words(page.locator('.plan-panel-side')),
      `3 total · ${await money(page, 9001)} lifetime Clear All`,
    );

    await page.route('**/ipc/plugin%3Adata%7Cdelete_tfsa_contribution', (route) =>
      route.fulfill({ status: 400, contentType: 'text/plain', body: 'database is locked' }),
    );
    await row.getByRole('button', { name: 'Delete contribution' }).click();
    await toast(page, "Couldn't save: database is locked").waitFor();
    await page.unroute('**/ipc/plugin%3Adata%7Cdelete_tfsa_contribution');
    await row.getByRole('button', { name: 'Delete contribution' }).click();
    await toast(page, 'Contribution removed').waitFor();
    await row.waitFor({ state: 'detached' });
    await page.close();
  });

  test('custom limits: 0 is refused, a saved limit replaces the table, blank returns to it', async () => {
    const page = await open(quor, '/tfsa');
    await page.getByRole('button', { name: 'Edit Limits' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit TFSA Limits' });
    assert.match(
      await words(dialog),
      new RegExp(`Default SARS limit: ${await money(page, 46000)}/year · ${await money(page, 500000)} lifetime`),
    );
    await dialog.getByLabel('Annual Limit (R)').fill('0');
    await dialog.getByRole('button', { name: 'Save Limits' }).click();
    await toast(page, 'Enter a valid annual limit').waitFor();
    assert.equal(await dialog.isVisible(), true);

    await dialog.getByLabel('Annual Limit (R)').fill('5000');
    await dialog.getByRole('button', { name: 'Save Limits' }).click();
    await toast(page, 'Limits updated').waitFor();
    await dialog.waitFor({ state: 'detached' });
    await page.getByText('Custom Limits').waitFor();
    assert.match(await cell(page, 'Annual Limit'), new RegExp(`${await money(page, 499.5)} remaining`));

    await page.getByRole('button', { name: 'Edit Limits' }).click();
    assert.equal(await dialog.getByLabel('Annual Limit (R)').inputValue(), '5000');
    await dialog.getByLabel('Annual Limit (R)').fill('');
    await dialog.getByRole('button', { name: 'Save Limits' }).click();
    await dialog.waitFor({ state: 'detached' });
    await page.getByText('Custom Limits').waitFor({ state: 'detached' });
    await page.close();
  });

  test('Clear All asks first; Escape leaves everything, confirming deletes every row', async () => {
    const page = await open(quor, '/tfsa');
    await page.getByRole('button', { name: 'Clear All' }).click();
    const confirm = page.getByRole('alertdialog', { name: 'Clear all TFSA contributions?' });
    assert.match(
      await words(confirm),
      new RegExp(`permanently delete 2 contributions \\(${await money(page, 7500.5)} total\\)`),
    );
    await page.keyboard.press('Escape');
    await confirm.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: 'Clear All' }).click();
    await confirm.getByRole('button', { name: 'Clear All' }).click();
    await toast(page, 'All contributions cleared').waitFor();
    await page.getByText('No contributions logged yet.').waitFor();
    assert.equal(await page.getByText('Contributions by Tax Year').count(), 0);
    assert.deepEqual(await ok('data|list_tfsa_contributions'), []);
    await page.close();
  });

  test('a failed load says why instead of loading for ever', async () => {
    const page = await browser.newPage();
    await page.route('**/ipc/plugin%3Atfsa%7Ctfsa_overview', (route) =>
      route.fulfill({ status: 400, contentType: 'text/plain', body: 'disk I/O error' }),
    );
    await page.goto(`${quor.base}tfsa?token=${quor.token}`);
    await page.getByText("Couldn't load the TFSA figures: disk I/O error").first().waitFor();
    await page.close();
  });
});

describe('the medical aid page', () => {
  let quor;
  let ok;

  before(async () => {
    ({ quor, ok } = await program('2026-06-15'));
    const medical = (date, description, amount, type) =>
      ok('data|add_transaction', { date, description, amount, type, category: 'Medical' });
    await medical('2026-03-12', 'GP visit', -1000, 'expense');
    await medical('2026-04-15', 'Scheme refund', 200, 'income');
    await medical('2025-11-03', 'Dentist', -650, 'expense');
  });

  after(async () => {
    assert.equal(await quor?.stop(), 0);
  });

  const chosen = (page) => text(page.locator('.medical-member[aria-pressed="true"]'));

  test('members, premium, save, year switch and clear', async () => {
    const page = await open(quor, '/medical');
    await page.getByRole('heading', { name: 'Tax Credit Calculator' }).waitFor();
    assert.equal(
      await words(page.locator('.plan-header-side')),
      '2026/2027 · 1 Mar 2026 – 28 Feb 2027',
    );
    assert.equal(
      await cell(page, 'Total Medical Spend'),
      `TOTAL MEDICAL SPEND ${await money(page, 800)} 2 Medical transactions this tax year`,
    );
    assert.equal(await chosen(page), '2');

    await page.getByRole('button', { name: '4', exact: true }).click();
    await page.getByLabel('Monthly contribution (your premium)').fill('3200');
    const rates = `2 × ${await money(page, 376)} + 2 × ${await money(page, 254)} /mo`;
    await page.locator('.plan-subline', { hasText: rates }).waitFor();
    // The members and the premium are two answers; the figures below need the premium's.
    await page.locator('.plan-cell', { hasText: `${await money(page, 3200)}/mo` }).waitFor();
    assert.match(await cell(page, 'Annual Credit'), new RegExp(await money(page, 15120)));
    assert.match(await cell(page, 'Effective Monthly Cost'), new RegExp(await money(page, 1940)));
    // June is the fourth month of the year.
    assert.match(
      await cell(page, 'Contributions Paid'),
      new RegExp(`${await money(page, 12800)} ${await money(page, 3200)}/mo × 4 months`),
    );

    await page.getByLabel('Notes (optional)').fill('  Discovery  ');
    await page.getByRole('button', { name: 'Save Configuration' }).click();
    await toast(page, 'Medical aid config saved for 2026/2027').waitFor();
    await page.getByRole('button', { name: 'Clear Saved Configuration' }).waitFor();
    const saved = await ok('data|get_medical_aid_config', { taxYear: '2026/2027' });
    assert.deepEqual([saved.member_count, saved.monthly_contribution, saved.notes], [4, 3200, 'Discovery']);

    const year = page.getByLabel('Tax year (Mar – Feb)');
    await year.selectOption('2025/2026');
    await page.getByText('Tax Year Summary · 2025/2026').waitFor();
    assert.equal(await chosen(page), '2');
    assert.equal(await page.getByLabel('Monthly contribution (your premium)').inputValue(), '');
    assert.equal(await page.getByRole('button', { name: 'Clear Saved Configuration' }).count(), 0);
    assert.match(
      await cell(page, 'Total Medical Spend'),
      new RegExp(`${await money(page, 650)} 1 Medical transaction this`),
    );

    await year.selectOption('2026/2027');
    await page.getByText('Tax Year Summary · 2026/2027').waitFor();
    assert.equal(await chosen(page), '4');
    assert.equal(await page.getByLabel('Notes (optional)').inputValue(), 'Discovery');
    await page.getByRole('button', { name: 'Clear Saved Configuration' }).click();
    await toast(page, 'Medical aid config cleared for 2026/2027').waitFor();
    await page.getByRole('button', { name: 'Clear Saved Configuration' }).waitFor({ state: 'detached' });
    assert.equal(await chosen(page), '2');
    assert.equal(await ok('data|get_medical_aid_config', { taxYear: '2026/2027' }), null);
    await page.close();
  });

  // The guide's credits are those of the year shown, from the core's tables.
  test("the guide states the credits of the year shown", async () => {
    const page = await open(quor, '/medical');
    await page.getByRole('heading', { name: 'Tax Credit Calculator' }).waitFor();
    const guide = page.getByRole('dialog', { name: 'Medical Guide' });
    const read = async () => {
      await page.getByRole('button', { name: 'Guide', exact: true }).click();
      const shown = await words(guide);
      await guide.getByRole('button', { name: 'Close', exact: true }).click();
      await guide.waitFor({ state: 'detached' });
      return shown;
    };
    const now = await read();
    assert.match(now, /First 2 members — R376\/month each in 2026\/2027/);
    assert.match(now, /\(2 × R376\) \+ \(2 × R254\) = R1\s260\/month = R15\s120\/year/);
    await page.getByLabel('Tax year (Mar – Feb)').selectOption('2025/2026');
    await page.getByText('Tax Year Summary · 2025/2026').waitFor();
    const before = await read();
    assert.match(before, /First 2 members — R364\/month each in 2025\/2026/);
    assert.match(before, /= R1\s220\/month = R14\s640\/year/);
    await page.close();
  });

  // A second point typed is dropped; a text that is still no number marks its field and gives
  // no figure (never one worked out from 0), and is not saved. A year of more refunds than
  // spending shows its spend below zero.
  test('a premium that is no number, and a net refund', async () => {
    const medical = (date, description, amount, type) =>
      ok('data|add_transaction', { date, description, amount, type, category: 'Medical' });
    await medical('2024-05-02', 'Scheme refund', 800, 'income');
    await medical('2024-06-10', 'Specialist', -500, 'expense');
    const page = await open(quor, '/medical');
    await page.getByRole('heading', { name: 'Tax Credit Calculator' }).waitFor();
    const field = page.getByLabel('Monthly contribution (your premium)');
    await field.pressSequentially('12.5.3');
    assert.equal(await field.inputValue(), '12.53');
    await page.locator('.plan-cell', { hasText: `${await money(page, 12.53)}/mo` }).waitFor();
    assert.equal(await field.getAttribute('aria-invalid'), null);

    await field.fill('12,5,3');
    await page.locator('input[aria-invalid="true"]').waitFor();
    await page.locator('.plan-cell', { hasText: '—/mo × 4 months' }).waitFor();
    assert.equal(
      await cell(page, 'Effective Monthly Cost'),
      'EFFECTIVE MONTHLY COST — Premium − credit = real cost to you',
    );
    assert.match(await cell(page, 'Total Out-of-Pocket'), /^TOTAL OUT-OF-POCKET — /);
    await page.getByRole('button', { name: 'Save Configuration' }).click();
    await toast(page, "Couldn't save: The monthly contribution is not a number.").waitFor();
    assert.equal(await ok('data|get_medical_aid_config', { taxYear: '2026/2027' }), null);

    await page.getByLabel('Tax year (Mar – Feb)').selectOption('2024/2025');
    await page.getByText('Tax Year Summary · 2024/2025').waitFor();
    const refund = `-${await money(page, 300)}`;
    assert.match(
      await cell(page, 'Total Medical Spend'),
      new RegExp(`^TOTAL MEDICAL SPEND ${refund} 2 Medical transactions`),
    );
    // The tracker's year total and closing row keep the minus, in the colour of a refund.
    const yearTotal = page.locator('.medical-year-total .plan-figure');
    const closing = page.locator('.medical-table tfoot tr').last();
    assert.equal(await words(yearTotal), refund);
    assert.equal(await words(closing), `Total · 2 transactions ${refund}`);
    for (const figure of [yearTotal, closing.locator('.amount')])
      assert.match(await figure.getAttribute('class'), /\bpositive\b/);
    await page.close();
  });

  // A tax year not yet begun has received no credit: nothing, shown without a sign.
  test('the year ahead shows no credit received, and no "-R 0,00"', async () => {
    const late = await program('2026-02-20');
    try {
      const page = await open(late.quor, '/medical');
      await page.getByRole('heading', { name: 'Tax Credit Calculator' }).waitFor();
      await page.getByLabel('Tax year (Mar – Feb)').selectOption('2026/2027');
      await page.getByText('Tax Year Summary · 2026/2027').waitFor();
      await page.getByText('0 of 12 months elapsed').waitFor();
      assert.equal(
        await cell(page, 'Credit Received'),
        `CREDIT RECEIVED ${await money(page, 0)} Off your tax payable so far`,
      );
      await page.close();
    } finally {
      assert.equal(await late.quor.stop(), 0);
    }
  });

  // A slow answer for the year chosen first never replaces the year chosen after it.
  test('a quick year switch shows only the latest year', async () => {
    const page = await open(quor, '/medical');
    await page.getByRole('heading', { name: 'Tax Credit Calculator' }).waitFor();
    await page.route('**/ipc/plugin%3Amedical%7Cmedical_overview', async (route) => {
      if (route.request().postData()?.includes('2024/2025'))
        await new Promise((done) => setTimeout(done, 700));
      await route.continue();
    });
    const year = page.getByLabel('Tax year (Mar – Feb)');
    await year.selectOption('2024/2025');
    await year.selectOption('2025/2026');
    await page.getByText('Tax Year Summary · 2025/2026').waitFor();
    await page.waitForTimeout(1000);
    assert.equal(
      await words(page.locator('.plan-header-side')),
      '2025/2026 · 1 Mar 2025 – 28 Feb 2026',
    );
    await page.close();
  });
});
