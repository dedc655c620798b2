// The settings page over the loopback mode: the PIN forms, the currency, and the backup, restore,
// CSV export and reset through the test dialog queue, checked on the files and the tables.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, startQuor, text } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2025-04-10' } });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function ok(command, args = {}) {
  const answer = await quor.call(`plugin:${command}`, args);
  assert.equal(answer.status, 200, `${command}: ${JSON.stringify(answer.body)}`);
  return answer.body;
}

const queue = (dialog, answer) => ok('test|queue_dialog_answer', { dialog, answer });
const files = () => join(quor.dataHome, 'files');
const documents = () => join(quor.dataHome, 'com.quor.desktop', 'documents');

async function openSettings() {
  const page = await browser.newPage();
  await page.goto(`${quor.base}settings?token=${quor.token}`);
  await page.getByRole('heading', { name: 'Settings' }).waitFor();
  return page;
}

// Opens a tile's card; answers the card's dialog.
async function openCard(page, title) {
  await page.locator('.settings-tile', { hasText: title }).click();
  return page.getByRole('dialog', { name: title });
}

const closeCard = (card) => card.getByRole('button', { name: 'Close', exact: true }).click();
const toast = (page, words) => page.locator('.toast', { hasText: words }).waitFor();

// Every row of the tables a backup carries, by table, as the store lists them.
// Every row of the tables the backup test changes, without the records' versions: a restore
// brings the rows back as they were saved, each at a version above the ones a page may show.
async function everything() {
  const db = await ok('sql|load', { db: 'sqlite:ploverbook.db' });
  const rows = {};
  for (const table of ['accounts', 'transactions', 'budgets', 'settings', 'documents']) {
    const records = await ok('sql|select', { db, query: `SELECT * FROM ${table} ORDER BY rowid` });
    rows[table] = records.map(({ version, ...row }) => row);
  }
  return rows;
}

test('the PIN forms answer their checks in order, and a closed card keeps its form', async () => {
  const page = await openSettings();
  try {
    let card = await openCard(page, 'Security');
    await card.getByRole('button', { name: 'Set PIN' }).click();
    const error = card.getByRole('alert');
    const newPin = card.getByLabel('New PIN', { exact: true });
    await newPin.pressSequentially('1a2b3');
    assert.equal(await newPin.inputValue(), '123');
    await card.getByLabel('Confirm PIN').fill('123');
    await card.getByRole('button', { name: 'Save PIN' }).click();
    assert.equal(await text(error), 'PIN must be at least 4 digits');
    await newPin.fill('123456789');
    assert.equal(await newPin.inputValue(), '12345678');
    await newPin.fill('1234');
    await card.getByLabel('Confirm PIN').fill('1235');
    await card.getByRole('button', { name: 'Save PIN' }).click();
    assert.equal(await text(error), 'PINs do not match');
    await card.getByLabel('Confirm PIN').fill('1234');
    await card.getByRole('button', { name: 'Save PIN' }).click();
    await card.getByText('PIN is active').waitFor();
    await toast(page, 'PIN set');
    assert.equal(await ok('pin|is_pin_set'), true);

    await card.getByRole('button', { name: 'Change PIN' }).click();
    await card.getByLabel('Current PIN').fill('9999');
    await card.getByLabel('New PIN', { exact: true }).fill('567');
    await card.getByLabel('Confirm New PIN').fill('567');
    await card.getByRole('button', { name: 'Change PIN' }).click();
    assert.equal(await text(error), 'New PIN must be at least 4 digits');
    await card.getByLabel('New PIN', { exact: true }).fill('5678');
    await card.getByRole('button', { name: 'Change PIN' }).click();
    assert.equal(await text(error), 'New PINs do not match');
    await card.getByLabel('Confirm New PIN').fill('5678');
    await card.getByRole('button', { name: 'Change PIN' }).click();
    assert.equal(await text(error), 'Current PIN is incorrect');

    await closeCard(card);
    card = await openCard(page, 'Security');
    assert.equal(await card.getByLabel('Current PIN').inputValue(), '9999');
    assert.equal(await card.getByLabel('Confirm New PIN').inputValue(), '5678');
    await card.getByRole('button', { name: 'Cancel' }).click();

    await card.getByRole('button', { name: 'Remove PIN' }).click();
    await card.getByRole('button', { name: 'Remove PIN' }).click();
    assert.equal(await text(card.getByRole('alert')), 'Incorrect PIN');
    await card.getByLabel('Enter current PIN to remove').fill('1234');
    await card.getByRole('button', { name: 'Remove PIN' }).click();
    await card.getByRole('button', { name: 'Set PIN' }).waitFor();
    await toast(page, 'PIN removed');
    assert.equal(await ok('pin|is_pin_set'), false);
  } finally {
    await page.close();
  }
});

test('choosing USD previews the sample amount at once and saves the setting', async () => {
  const page = await openSettings();
  try {
    const card = await openCard(page, 'Currency');
    await card.getByLabel('Currency').selectOption('USD');
    assert.match(await text(card.locator('.settings-preview')), /^Preview: \$1,234\.50/);
    await card.getByText('Saved').waitFor();
    await toast(page, 'Currency updated');
    assert.equal(await ok('data|get_setting', { key: 'currency' }), 'USD');
    await card.getByText('Saved').waitFor({ state: 'detached' });
    await card.getByLabel('Currency').selectOption('ZAR');
    await card.getByText('Saved').waitFor();
  } finally {
    await page.close();
  }
});

test('backup, CSV export and restore write and read the files through the dialogs', async () => {
  mkdirSync(files(), { recursive: true });
  const card = await ok('data|create_account', {
    name: 'Cheque',
    type: 'checking',
    color: '#3ddcff',
  });
  const cheque = card.lastInsertId;
  for (const [date, description, amount, accountId] of [
    ['2025-02-27', 'February rent', -8000, cheque],
    ['2025-03-02', 'Coffee, cake', -30, cheque],
    ['2025-03-15', 'Said "hi"\nthen left', 12.5, 1],
    ['2025-03-31', 'Refund', 1234.56, null],
  ]) {
    const type = amount < 0 ? 'expense' : 'income';
    await ok('data|add_transaction', { date, description, amount, type, accountId });
  }
  const page = await openSettings();
  try {
    const exportCard = await openCard(page, 'Export');
    await queue('save', null);
    await exportCard.getByRole('button', { name: 'Full Backup (.quor)' }).click();
    await exportCard.getByRole('button', { name: 'Full Backup (.quor)' }).waitFor();
    assert.deepEqual(readdirSync(files()), []);

    await queue('save', join(files(), 'april'));
    await exportCard.getByRole('button', { name: 'Full Backup (.quor)' }).click();
    await toast(page, 'Backup exported');
    const written = readFileSync(join(files(), 'april.quor'), 'utf8');
    // The layout and the numbers are exactly what JSON.stringify gives for the same document.
    assert.equal(JSON.stringify(JSON.parse(written), null, 2), written);
    const backup = JSON.parse(written);
    assert.deepEqual(Object.keys(backup), ['version', 'exportedAt', 'app', 'tables']);
    assert.equal(backup.version, 1);
    assert.equal(backup.app, 'quor-personal-finance');
    assert.match(backup.exportedAt, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    assert.equal(Object.keys(backup.tables).length, 18);
    assert.deepEqual(
      backup.tables.transactions.map((row) => [row.id, row.amount]),
      [[1, -8000], [2, -30], [3, 12.5], [4, 1234.56]],
    );

    await exportCard.getByLabel('From').fill('2025-03-01');
    await exportCard.getByLabel('To').fill('2025-03-31');
    await queue('save', join(files(), 'march'));
    await exportCard.getByRole('button', { name: 'Export CSV' }).click();
    await toast(page, 'Transactions exported');
    assert.equal(
      readFileSync(join(files(), 'march.csv'), 'utf8'),
      'date,description,amount,type,category,account\n' +
        '2025-03-02,"Coffee, cake",-30,expense,Other,Cheque\n' +
        '2025-03-15,"Said ""hi""\nthen left",12.5,income,Other,Main Account\n' +
        '2025-03-31,Refund,1234.56,income,Other,',
    );
    await closeCard(exportCard);

    const before = await everything();
    await ok('data|add_transaction', {
      date: '2025-04-01',
      description: 'Later',
      amount: -5,
      type: 'expense',
    });
    await ok('data|set_setting', { key: 'currency', value: 'EUR' });
    const importCard = await openCard(page, 'Import');
    const restore = importCard.getByRole('button', { name: 'Restore Backup (.quor)' });
    const broken = join(files(), 'broken.quor');
    for (const [content, refusal] of [
      ['{"version": 1, "tables": {', 'Invalid backup file: could not parse JSON'],
      ['{"version": 0, "tables": {}}', 'Invalid backup file format'],
      [
        '{"version": 1, "tables": {"accounts": [{"id": 1, "nme": "Typo"}]}}',
        'Invalid backup file: accounts has no column nme',
      ],
      [
        JSON.stringify({
          version: 1,
          tables: {
            accounts: [{ id: 1, name: 'Main' }],
            transactions: [
              { id: 1, date: '2025-01-01', description: 'Edited', amount: 'abc', type: 'expense' },
            ],
          },
        }),
        'Invalid backup file: transactions row 1: the amount is not a number ("abc").',
      ],
      // Rows that carry nothing would have emptied the store.
      [
        JSON.stringify({ version: 1, tables: { transactions: [{}, {}] } }),
        'Invalid backup file: transactions row 1: the date, description, amount and type are missing.',
      ],
      [
        JSON.stringify({
          version: 1,
          tables: { accounts: [{ id: 1, name: 'N'.repeat(201) }] },
        }),
        'Invalid backup file: accounts row 1: the name is too long (at most 200 characters).',
      ],
    ]) {
      writeFileSync(broken, content);
      await queue('message', 'Yes');
      await queue('open', broken);
      await restore.click();
      await toast(page, `Restore failed: ${refusal}`);
    }
    assert.equal((await ok('data|list_transactions')).length, 5);

    await queue('message', 'No');
    await restore.click();
    await queue('message', 'Yes');
    await queue('open', join(files(), 'april.quor'));
    await restore.click();
    await toast(page, 'Backup restored — refreshing...');
    assert.deepEqual(await everything(), before);
  } finally {
    await page.close();
  }
});

test('reset asks first, then empties every table and the documents folder', async () => {
  await ok('data|add_transaction', {
    date: '2025-04-02',
    description: 'Tea',
    amount: -20,
    type: 'expense',
    accountId: 1,
  });
  mkdirSync(documents(), { recursive: true });
  writeFileSync(join(documents(), '1_1_abcdef.pdf'), '%PDF-1.4');
  const page = await openSettings();
  // Set behind the open page's back, so the frame does not lock it.
  await ok('pin|set_pin', { pin: '2468' });
  try {
    const card = await openCard(page, 'Application');
    await card.getByRole('button', { name: /^Reset All Data/ }).click();
    await card.getByText('Delete all data? This cannot be undone.').waitFor();
    await queue('message', 'No');
    await card.getByRole('button', { name: 'Yes, reset everything' }).click();
    await card.getByRole('button', { name: 'Yes, reset everything' }).waitFor();
    assert.ok((await ok('data|list_transactions')).length > 0);

    await queue('message', 'Yes');
    await card.getByRole('button', { name: 'Yes, reset everything' }).click();
    await toast(page, 'All data cleared');
    await card.getByRole('button', { name: /^Reset All Data/ }).waitFor();
    const left = await everything();
    assert.deepEqual(left, {
      accounts: [],
      transactions: [],
      budgets: [],
      settings: [],
      documents: [],
    });
    assert.deepEqual(readdirSync(documents()), []);
    assert.equal(await ok('pin|is_pin_set'), false);
    assert.ok(existsSync(join(quor.dataHome, 'com.quor.desktop', 'ploverbook.db')));
  } finally {
    await page.close();
  }
});
