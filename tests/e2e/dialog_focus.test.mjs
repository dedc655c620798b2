// The keyboard in every dialog as a newcomer uses it: Tab and Shift+Tab go round the newest
// dialog and never leave it, a confirmation opens on its safe button, the focus comes back to
// the control that opened a dialog, Enter in a field submits every form alike, Escape closes
// what is open in place too, and a date typed as its eight digits is that date.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor, toast } from './harness.mjs';

let quor;
let browser;

const ok = async (command, args = {}) => {
  const { status, body } = await quor.call(`plugin:${command}`, args);
  assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
  return body;
};

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2026-03-15' } });
  browser = await launchBrowser();
  await ok('data|add_transaction', {
    date: '2026-03-14',
    description: 'Coffee',
    amount: -35,
    type: 'expense',
    category: 'Groceries',
    accountId: 1,
  });
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function openPage(path = '/') {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(quor.url.replace('/?', `${path}?`));
  return page;
}

// Where the focus is: the element's name, and the newest dialog it sits in (null outside one).
const focus = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    const dialog = element?.closest('[role="dialog"], [role="alertdialog"]');
    const name = (node) => node?.getAttribute('aria-label') ?? node?.textContent?.trim() ?? '';
    const title = dialog && document.getElementById(dialog.getAttribute('aria-labelledby') ?? '');
    return { tag: element?.tagName, name: name(element), dialog: dialog ? name(title ?? dialog) : null };
  });

test('Tab and Shift+Tab go round the newest dialog and never reach the page behind', async () => {
  const page = await openPage();
  await page.locator('.strip-card').first().waitFor();
  for (const [button, title] of [
    ['New Expense', 'New Expense'],
    ['New Goal', 'New Goal'],
    ['Delete Main Account', 'Delete account?'],
    ['Guide', 'Page Guide'],
  ]) {
    await page.getByRole('button', { name: button, exact: true }).click();
    await page.getByRole(title.endsWith('?') ? 'alertdialog' : 'dialog', { name: title }).waitFor();
    for (const key of ['Tab', 'Shift+Tab'])
      for (let press = 0; press < 25; press += 1) {
        await page.keyboard.press(key);
        const now = await focus(page);
        assert.match(now.dialog ?? 'the page', new RegExp(title.replace('?', '\\?')), `${key} ${press}`);
      }
    await page.keyboard.press('Escape');
  }
  await page.close();
});

test('a confirmation opens on Cancel, so Enter at once leaves everything as it was', async () => {
  const page = await openPage();
  await page.getByRole('button', { name: 'Delete Main Account' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete account?' });
  await confirm.waitFor();
  assert.deepEqual(await focus(page), { tag: 'BUTTON', name: 'Cancel', dialog: 'Delete account?' });
  await page.keyboard.press('Enter');
  await confirm.waitFor({ state: 'detached' });
  // No other dialog opened behind it (Add Card sits next in the page), and the card is there.
  assert.equal(await page.getByRole('dialog').count(), 0);
  assert.equal((await ok('data|list_accounts')).length, 1);
  await page.close();
});

test("the reset's question in the Application card opens on Cancel, and Cancel goes back", async () => {
  const page = await openPage('/settings');
  await page.getByRole('button', { name: /Application/ }).click();
  await page.getByRole('button', { name: /Reset All Data/ }).click();
  assert.deepEqual(await focus(page), { tag: 'BUTTON', name: 'Cancel', dialog: 'Application' });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement?.textContent?.startsWith('Reset All Data'));
  await page.close();
});

test('the focus comes back to what opened the dialog, or to the page when that went', async () => {
  const page = await openPage();
  const rail = page.getByRole('button', { name: 'New Expense', exact: true });
  await rail.click();
  await page.getByRole('dialog', { name: 'New Expense' }).waitFor();
  await page.keyboard.press('Escape');
  assert.equal((await focus(page)).name, 'New Expense');
  // Opened by the keyboard and saved: back on the rail again, and Enter opens it anew.
  await page.keyboard.press('Enter');
  await page.keyboard.type('Bread');
  await page.getByRole('textbox', { name: 'Amount' }).fill('20');
  await page.keyboard.press('Enter');
  await toast(page, 'Expense added').waitFor();
  assert.equal((await focus(page)).name, 'New Expense');

  // The row whose Delete opened the question is gone once it is answered.
  await page.goto(quor.url.replace('/?', '/transactions?'));
  const row = page.locator('tr', { hasText: 'Bread' });
  await row.getByRole('button', { name: 'Delete' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Delete' }).click();
  await toast(page, 'Transaction deleted').waitFor();
  assert.equal((await focus(page)).tag, 'MAIN');
  await page.close();
});

// Each form: how to open it, what to fill, the field Enter is pressed in, and what it stored.
const forms = [
  {
    name: 'New Goal on the dashboard',
    path: '/',
    open: (page) => page.getByRole('button', { name: 'New Goal', exact: true }).click(),
    fill: { Name: 'Holiday', 'Target amount': '5000' },
    stored: async () => (await ok('data|list_savings_goals')).some((goal) => goal.name === 'Holiday'),
  },
  {
    name: 'New Policy on the dashboard',
    path: '/',
    open: (page) => page.getByRole('button', { name: 'New Policy', exact: true }).click(),
    fill: { 'Policy name': 'Car cover', Provider: 'Santam' },
    stored: async () =>
      (await ok('data|list_insurance_policies')).some((policy) => policy.name === 'Car cover'),
  },
  {
    name: 'New Asset on the assets page',
    path: '/assets',
    open: (page) => page.getByRole('button', { name: 'New Asset', exact: true }).click(),
    fill: { 'Asset name': 'Laptop', 'Purchase Price': '20000', 'Current Value': '15000' },
    stored: async () => (await ok('data|list_assets')).some((asset) => asset.name === 'Laptop'),
  },
  {
    name: 'New Journal Entry',
    path: '/journal',
    open: (page) => page.getByRole('button', { name: 'New Entry', exact: true }).click(),
    fill: { Notes: 'Cut the gym contract.', Title: 'Budget review' },
    stored: async () =>
      JSON.stringify(await ok('data|list_journal_entries')).includes('Budget review'),
  },
  {
    name: 'TFSA Log Contribution',
    path: '/tfsa',
    open: async () => {},
    fill: { 'Amount (R)': '1500' },
    stored: async () => (await ok('data|list_tfsa_contributions')).length === 1,
  },
];

test('Enter in a field submits the form, in every dialog and on the page alike', async () => {
  for (const form of forms) {
    const page = await openPage(form.path);
    await page.locator('.main-area h1, .main-area h2').first().waitFor();
    await form.open(page);
    const fields = Object.entries(form.fill);
    for (const [label, value] of fields) await page.getByLabel(label, { exact: true }).fill(value);
    await page.getByLabel(fields.at(-1)[0], { exact: true }).press('Enter');
    let stored = false;
    for (let tries = 0; tries < 40 && !stored; tries += 1) {
      stored = await form.stored();
      if (!stored) await page.waitForTimeout(100);
    }
    assert.ok(stored, form.name);
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    await page.close();
  }
});

test("a field's own Enter (a new category) does not submit the dialog around it", async () => {
  const page = await openPage();
  await page.getByRole('button', { name: 'New Expense', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'New Expense' });
  await dialog.getByRole('button', { name: 'Add new category' }).click();
  await page.keyboard.type('Pets');
  await page.keyboard.press('Enter');
  assert.equal(await dialog.getByRole('combobox', { name: 'Category' }).inputValue(), 'Pets');
  assert.equal(await dialog.isVisible(), true);
  await page.close();
});

test("Escape closes the register's editor and the net-worth breakdown; the bell closes it too", async () => {
  const page = await openPage('/transactions');
  const row = page.locator('tr', { hasText: 'Coffee' });
  await row.getByRole('button', { name: 'Edit' }).click();
  const editor = page.locator('.tx-editor');
  await editor.waitFor();
  await page.keyboard.press('Escape');
  await editor.waitFor({ state: 'detached' });
  // Enter in the editor's fields saves it, as in a dialog.
  await row.getByRole('button', { name: 'Edit' }).click();
  await editor.getByPlaceholder('Description').fill('Flat white');
  await editor.getByPlaceholder('Description').press('Enter');
  await toast(page, 'Transaction updated').waitFor();
  await editor.waitFor({ state: 'detached' });

  await page.goto(quor.url);
  const box = page.getByRole('button', { name: /Net Worth/ });
  const breakdown = page.getByRole('dialog', { name: 'Assets vs Liabilities' });
  await box.click();
  await breakdown.waitFor();
  await page.keyboard.press('Escape');
  await breakdown.waitFor({ state: 'detached' });
  await box.click();
  await breakdown.waitFor();
  await page.getByRole('button', { name: 'Notifications' }).click();
  await breakdown.waitFor({ state: 'detached' });
  await page.close();
});

test('the export card opens on no empty date, and empty dates that stand unnamed show a name', async () => {
  const page = await openPage('/settings');
  await page.getByRole('button', { name: /Export/ }).click();
  await page.getByRole('dialog', { name: 'Export' }).waitFor();
  const opened = await page.evaluate(() => {
    const element = document.activeElement;
    return { tag: element.tagName, type: element.getAttribute('type'), value: element.value };
  });
  assert.notDeepEqual([opened.tag, opened.type, opened.value], ['INPUT', 'date', '']);
  await page.close();

  const dashboard = await openPage();
  await dashboard.getByRole('button', { name: 'New Goal', exact: true }).click();
  const name = dashboard.locator('.goal-dialog .date-field-name');
  assert.equal(await name.textContent(), 'Target date (optional)');
  assert.equal(await name.isVisible(), true);
  await dashboard.close();
});

test('a date typed as eight digits fills year, month and day; one that is no date is refused', async () => {
  const page = await openPage();
  await page.getByRole('button', { name: 'New Goal', exact: true }).click();
  const date = page.getByLabel('Target date (optional)', { exact: true });
  for (const [typed, value, refused] of [
    ['20271231', '2027-12-31', false],
    ['20271340', '', true],
    ['2028', '', false],
  ]) {
    await date.evaluate((field) => {
      field.value = '';
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await date.focus();
    await page.keyboard.type(typed);
    assert.equal(await date.inputValue(), value, typed);
    assert.equal(await date.evaluate((field) => field.hasAttribute('data-refused')), refused, typed);
  }
  await page.close();
});

test('Tab past the page\'s last control goes round to its first, never out of the window', async () => {
  const page = await openPage();
  await page.locator('.strip-card').first().waitFor();
  await page.getByRole('link', { name: 'Settings' }).focus();
  const seen = new Set();
  for (let press = 0; press < 80; press += 1) {
    await page.keyboard.press('Tab');
    const now = await page.evaluate(() => document.activeElement?.tagName ?? 'none');
    assert.notEqual(now, 'BODY', `press ${press}`);
    seen.add(now);
  }
  assert.ok(seen.has('A') && seen.has('BUTTON'));
  await page.close();
});
