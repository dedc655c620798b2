// The transactions register over the loopback mode: paging, selection and deletes, the search
// and the rows of a deleted card, an editor kept open across a list change, the fill of a
// transfer leg without a pair, long texts, and attachments picked through the test dialog
// queue.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './harness.mjs';
import { openRegister, program, rows, toast } from './register.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

const search = (page, text) => page.getByPlaceholder('Search description or category...').fill(text);

async function selectRow(page, description) {
  await rows(page).filter({ hasText: description }).getByLabel('Select row').check();
}

test('pages by 50 and starts again at 50 after a filter change', async () => {
  const { quor, entry } = await program();
  try {
    for (let i = 1; i <= 120; i += 1)
      await entry(`Item ${i}`, -i, { date: `2025-0${1 + (i % 5)}-${String(1 + (i % 28)).padStart(2, '0')}` });
    const page = await openRegister(browser, quor);
    assert.equal(await rows(page).count(), 50);
    await page.getByRole('button', { name: 'Load 50 more' }).click();
    assert.equal(await rows(page).count(), 100);
    await page.getByRole('button', { name: 'Load 20 more' }).click();
    assert.equal(await rows(page).count(), 120);
    await search(page, 'item');
    await page.getByRole('button', { name: 'Load 50 more' }).waitFor();
    assert.equal(await rows(page).count(), 50);
    assert.equal(await page.locator('.tx-count').textContent(), '120 of 120 total');
  } finally {
    await quor.stop();
  }
});

test('an editor beyond the first 50 rows keeps its typed fields when a category is added', async () => {
  const { quor, data, entry } = await program();
  try {
    await entry('Zoo ticket', -80, { date: '2025-01-01', category: 'Zoo' });
    for (let i = 1; i <= 59; i += 1) await entry(`Item ${i}`, -i);
    const page = await openRegister(browser, quor);
    await page.getByRole('button', { name: 'Load 10 more' }).click();
    const zoo = rows(page).filter({ hasText: 'Zoo ticket' });
    await zoo.getByRole('button', { name: 'Edit', exact: true }).click();
    const form = page.locator('tr.tx-editor');
    await form.getByPlaceholder('Description').fill('Typed but not saved');
    await form.getByTitle('Add new category').click();
    await form.getByPlaceholder('New category').fill('Hobbies');
    await form.getByRole('button', { name: '✓' }).click();
    // The reread lists sort the new name among the other custom ones, before "Zoo".
    await page.waitForFunction(() => {
      const names = [...document.querySelector('tr.tx-editor select').options].map((o) => o.value);
      return names.includes('Hobbies') && names.indexOf('Hobbies') < names.indexOf('Zoo');
    });
    assert.equal(await data('get_setting', { key: 'custom_categories' }), '["Hobbies"]');
    assert.equal(await form.getByPlaceholder('Description').inputValue(), 'Typed but not saved');
    assert.equal(await form.locator('select').first().inputValue(), 'Hobbies');
    assert.equal(await rows(page).count(), 59);
  } finally {
    await quor.stop();
  }
});

test('a transfer leg without a pair fills the editor from itself alone', async () => {
  const { quor, call, data, entry, card } = await program();
  try {
    const savings = await card('Savings');
    const other = await card('Other card');
    await data('create_transfer', { date: '2025-05-02', fromAccountId: 1, toAccountId: savings, amount: 75 });
    // Newer rows of another card: like every income and expense row they have no pair id either.
    await entry('Coffee', -4, { accountId: other, date: '2025-05-20' });
    await entry('Refund', 9, { accountId: other, date: '2025-05-21' });
    const db = await call('plugin:sql|load', { db: 'sqlite:ploverbook.db' });
    const sql = (query) => call('plugin:sql|execute', { db, query, values: [] });
    await sql("DELETE FROM transactions WHERE type = 'transfer' AND amount > 0");
    await sql("UPDATE transactions SET transfer_pair_id = NULL WHERE type = 'transfer'");
    const page = await openRegister(browser, quor);
    await rows(page).getByRole('button', { name: 'Edit transfer' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Transfer' });
    assert.deepEqual(
      await Promise.all([dialog.getByLabel('From').inputValue(), dialog.getByLabel('To').inputValue()]),
      ['1', ''],
    );
  } finally {
    await quor.stop();
  }
});

test('the bulk delete removes only the selected rows inside the filter, counts them and is off without any', async () => {
  const { quor, data, entry } = await program();
  try {
    await entry('Alpha bread', -10);
    await entry('Beta milk', -20);
    await entry('Gamma eggs', -30);
    const page = await openRegister(browser, quor);
    for (const name of ['Alpha', 'Beta', 'Gamma']) await selectRow(page, name);
    await page.getByText('3 selected').waitFor();
    const bulkDelete = page.getByRole('button', { name: 'Delete selected' });
    await search(page, 'nothing like it');
    await page.getByText('No transactions match these filters.').waitFor();
    assert.ok(await bulkDelete.isDisabled());
    await search(page, 'beta');
    await bulkDelete.click();
    await page.getByRole('heading', { name: 'Delete 1 transaction?' }).waitFor();
    await page.getByRole('button', { name: 'Delete Selected', exact: true }).click();
    await toast(page, '1 transaction deleted').waitFor();
    const left = (await data('list_transactions')).map((row) => row.description).sort();
    assert.deepEqual(left, ['Alpha bread', 'Gamma eggs']);
  } finally {
    await quor.stop();
  }
});

test('one selected transfer leg deletes both legs', async () => {
  const { quor, data, card } = await program();
  try {
    const savings = await card('Savings');
    await data('create_transfer', { date: '2025-05-02', fromAccountId: 1, toAccountId: savings, amount: 75 });
    const page = await openRegister(browser, quor);
    await rows(page).first().getByLabel('Select row').check();
    await page.getByRole('button', { name: 'Delete selected' }).click();
    await page.getByRole('button', { name: 'Delete Selected', exact: true }).click();
    await toast(page, '1 transaction deleted').waitFor();
    assert.deepEqual(await data('list_transactions'), []);
  } finally {
    await quor.stop();
  }
});

test('the search finds a category, and a row of a deleted card shows a dash as personal', async () => {
  const { quor, call, data, entry } = await program();
  try {
    await entry('Monthly pay', 9000, { category: 'Salary' });
    const gone = (await data('create_account', { name: 'Old card', type: 'credit', color: '#aabbcc', startingBalance: 0, segment: 'business' }))
      .lastInsertId;
    await entry('Orphan coffee', -5, { accountId: gone });
    const db = await call('plugin:sql|load', { db: 'sqlite:ploverbook.db' });
    await call('plugin:sql|execute', { db, query: 'PRAGMA foreign_keys = OFF', values: [] });
    await call('plugin:sql|execute', { db, query: 'DELETE FROM accounts WHERE id = $1', values: [gone] });
    const page = await openRegister(browser, quor);
    await search(page, 'salary');
    await rows(page).filter({ hasText: 'Monthly pay' }).waitFor();
    assert.equal(await rows(page).count(), 1);
    await search(page, '');
    await page.getByLabel('Segment').selectOption('personal');
    const orphan = rows(page).filter({ hasText: 'Orphan coffee' });
    assert.equal(await orphan.locator('.tx-card').textContent(), '—');
  } finally {
    await quor.stop();
  }
});

test('a 5 000-character description and a long card name leave every Edit in reach', async () => {
  const { quor, entry, card } = await program();
  try {
    const description = 'D'.repeat(5000);
    // As long as a card's name may be (200 characters).
    const gold = await card(`Gold ${'x'.repeat(195)}`);
    await entry(description, -120, { accountId: gold, category: 'C'.repeat(200) });
    await entry('Bread', -20);
    const page = await openRegister(browser, quor);
    const width = page.viewportSize().width;
    const table = await page.locator('.tx-table').boundingBox();
    assert.ok(table.x + table.width <= width, `the table is ${table.width} px wide`);
    for (const row of await rows(page).all()) {
      const edit = await row.getByRole('button', { name: 'Edit', exact: true }).boundingBox();
      assert.ok(edit.x + edit.width <= width, `Edit at ${edit.x}`);
    }
    // The full text shows on hover and in the editor.
    const long = rows(page).filter({ hasText: 'DDDD' });
    assert.equal(await long.locator('.tx-text').first().getAttribute('title'), description);
    const filter = await page.getByRole('combobox', { name: 'Account' }).boundingBox();
    assert.ok(filter.x + filter.width <= width, `the Account filter ends at ${filter.x + filter.width}`);
    await long.getByRole('button', { name: 'Edit', exact: true }).click();
    assert.equal(await page.locator('tr.tx-editor').getByPlaceholder('Description').inputValue(), description);
  } finally {
    await quor.stop();
  }
});

test('attaches an image and a PDF, views both and removes one', async () => {
  const { quor, call, entry } = await program();
  const picks = mkdtempSync(join(tmpdir(), 'quor-picks-'));
  const png = join(picks, 'receipt.png');
  const pdf = join(picks, 'Scan.PDF');
  writeFileSync(
    png,
    Buffer.from(
      'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
      'base64',
    ),
  );
  writeFileSync(pdf, '%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');
  try {
    await entry('Hardware store', -120);
    const page = await openRegister(browser, quor);
    await call('plugin:test|queue_dialog_answer', { dialog: 'open', answer: [png, pdf] });
    await page.getByRole('button', { name: 'Edit' }).click();
    await page.getByText('No documents attached').waitFor();
    await page.getByRole('button', { name: 'Attach' }).click();
    await page.locator('.tx-documents li', { hasText: 'Scan.PDF' }).waitFor();
    const stored = readdirSync(join(quor.dataHome, 'com.quor.desktop', 'documents')).sort();
    assert.equal(stored.length, 2);
    assert.match(stored.find((name) => name.endsWith('.PDF')), /^\d+_\d+_[0-9a-z]{6}\.PDF$/);

    await page.locator('.tx-documents li', { hasText: 'receipt.png' }).getByTitle('View').click();
    const image = page.locator('.tx-preview img');
    await image.waitFor();
    assert.ok(await image.evaluate((img) => img.complete && img.naturalWidth === 1));
    await page.getByLabel('Close preview').click();
    await page.locator('.tx-documents li', { hasText: 'Scan.PDF' }).getByTitle('View').click();
    await page.locator('.tx-preview iframe[title="Scan.PDF"]').waitFor();
    await page.getByLabel('Close preview').click();

    await page.locator('.tx-documents li', { hasText: 'receipt.png' }).getByTitle('Remove').click();
    await page.locator('.tx-documents li', { hasText: 'receipt.png' }).waitFor({ state: 'detached' });
    assert.equal(readdirSync(join(quor.dataHome, 'com.quor.desktop', 'documents')).length, 1);

    const refused = await quor.call('plugin:attachments|attach_document', {
      transactionId: 1,
      path: join(quor.dataHome, '..', 'elsewhere.pdf'),
    });
    assert.equal(refused.status, 400);
    assert.match(refused.body, /^forbidden path: /);
  } finally {
    await quor.stop();
  }
});
