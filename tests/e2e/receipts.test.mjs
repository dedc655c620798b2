// The receipt scanner over the loopback mode: pictures picked through the (queued) open dialog,
// read by the core's text recognition one after another, combined, reviewed and imported.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser, money, text } from './harness.mjs';
import { program, toast } from './register.mjs';

// Text recognition runs on one thread; beside a whole suite on a loaded machine a scan of a few
// pictures can take longer than a locator's default 30 s.
const SCAN_TIMEOUT = 120_000;

const pictures = resolve(import.meta.dirname, '../fixtures/import/receipt_images');
const checkers = join(pictures, 'checkers_clean.png');
const spar = join(pictures, 'spar_clean.png');
const photo = join(pictures, 'checkers_photo.jpg');

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

async function openScanner(quor) {
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(`${quor.base}settings?token=${quor.token}`);
  await page.getByRole('button', { name: /^Receipt Scanner/ }).click();
  return page;
}

async function pick(page, call, paths) {
  await call('plugin:test|queue_dialog_answer', { dialog: 'open', answer: paths });
  await page.getByRole('button', { name: /^(Select Receipt Images|Add More Images)$/ }).click();
}

// Every progress text the card shows from now on, in order.
async function recordProgress(page) {
  await page.evaluate(() => {
    window.progressTexts = [];
    new MutationObserver(() => {
      const shown = document.querySelector('.rcp-progress p')?.textContent;
      if (shown && shown !== window.progressTexts.at(-1)) window.progressTexts.push(shown);
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
  return () => page.evaluate(() => window.progressTexts);
}

// The percents shown while image `k` was recognised.
const percentsOf = (texts, k, n) =>
  texts
    .map((shown) => new RegExp(`^Scanning image ${k} of ${n}\\.\\.\\. (\\d+)%$`).exec(shown))
    .filter(Boolean)
    .map((match) => Number(match[1]));

test('receipt pictures are scanned, combined, reviewed and imported', async () => {
  const { quor, call, data } = await program();
  try {
    const page = await openScanner(quor);
    const card = page.getByRole('dialog', { name: 'Receipt Scanner' });
    await pick(page, call, [checkers, spar]);
    await card.getByText('2 images selected').waitFor();
    assert.equal(await card.getByRole('img', { name: /^Receipt \d$/ }).count(), 2);
    assert.equal(await card.getByRole('button', { name: 'Remove image' }).count(), 2);

    const progress = await recordProgress(page);
    await card.getByRole('button', { name: 'Scan 2 Receipts' }).click();
    const result = card.getByRole('region', { name: 'Scan result' });
    await result.waitFor({ timeout: SCAN_TIMEOUT });
    const texts = await progress();
    assert.ok(texts.length > 0);
    for (const shown of texts) {
      assert.match(
        shown,
        /^(Loading OCR engine\.\.\.|Scanning image [12] of 2\.\.\. \d+%|Parsing receipts\.\.\.)$/,
      );
    }
    // The first picture done, the second's progress starts at half the bar.
    assert.ok(percentsOf(texts, 2, 2).every((percent) => percent >= 50), texts.join(' | '));

    assert.equal(await text(result.getByRole('heading')), 'CHECKERS');
    assert.equal(await text(result.getByText(/^Date: /)), 'Date: 2026-03-12');
    assert.equal(await text(result.getByText(/found across/)), '8 items found across 2 receipts');
    const beansLine = result.locator('.rcp-items li').nth(4).locator('span');
    assert.deepEqual([await text(beansLine.nth(0)), await text(beansLine.nth(1))], [
      '3x Baked Beans 410g',
      await money(page, 53.97),
    ]);
    const total = result.locator('.rcp-total span');
    assert.deepEqual(
      [await text(total.nth(0)), await text(total.nth(1))],
      ['Total', await money(page, 346.4)],
    );
    assert.equal(await result.getByText('Low quality — review carefully').count(), 0);

    await result.getByRole('button', { name: 'Review & Import 8 Items' }).click();
    const review = page.getByRole('dialog', { name: 'Receipt Review' });
    assert.equal(await text(review.locator('.imp-subtitle')), '8 items · CHECKERS');
    await review.getByRole('button', { name: 'Import 8 Transactions' }).click();
    await toast(page, 'Imported 8 transactions').waitFor();
    await page.getByRole('dialog').waitFor({ state: 'detached' });

    const written = await data('list_transactions');
    assert.equal(written.length, 8);
    const beans = written.find((row) => row.description === 'Baked Beans 410g');
    assert.deepEqual(
      [beans.date, beans.amount, beans.quantity, beans.line_note, beans.category],
      ['2026-03-12', -53.97, 3, '3 x R17.99', 'Groceries'],
    );
    // The import cleared the pictures and the result.
    await page.getByRole('button', { name: /^Receipt Scanner/ }).click();
    await card.getByRole('button', { name: 'Select Receipt Images' }).waitFor();
    assert.equal(await card.getByRole('img').count(), 0);
    assert.equal(await result.count(), 0);
  } finally {
    await quor.stop();
  }
});

test('a picture that fails is reported and the others still scan', async () => {
  const { quor, call } = await program();
  const folder = mkdtempSync(join(tmpdir(), 'quor-receipts-'));
  const broken = join(folder, 'broken.png');
  writeFileSync(broken, 'not a picture');
  try {
    const page = await openScanner(quor);
    const card = page.getByRole('dialog', { name: 'Receipt Scanner' });
    await pick(page, call, [broken, checkers, spar]);
    await card.getByText('3 images selected').waitFor();

    const progress = await recordProgress(page);
    await card.getByRole('button', { name: 'Scan 3 Receipts' }).click();
    const failure =
      'Scan failed for image 1: This file is not a picture QUOR can read. ' +
      'Use a JPG, PNG, WebP or BMP image.';
    await toast(page, failure).waitFor();
    const result = card.getByRole('region', { name: 'Scan result' });
    await result.waitFor({ timeout: SCAN_TIMEOUT });
    // Only successes move the bar's base: the second picture runs over the first third.
    const texts = await progress();
    assert.ok(percentsOf(texts, 2, 3).every((percent) => percent <= 33), texts.join(' | '));
    assert.ok(percentsOf(texts, 3, 3).every((percent) => percent >= 33), texts.join(' | '));
    assert.equal(await text(result.getByText(/found across/)), '8 items found across 3 receipts');

    // Closing the card keeps the pictures and the result.
    await card.getByRole('button', { name: 'Close' }).first().click();
    await card.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: /^Receipt Scanner/ }).click();
    await result.waitFor({ timeout: SCAN_TIMEOUT });

    // Removing a picture keeps the result until none is left.
    await card.getByRole('button', { name: 'Remove image' }).first().click();
    await card.getByText('2 images selected').waitFor();
    assert.equal(await result.count(), 1);
    await card.getByRole('button', { name: 'Remove image' }).first().click();
    await card.getByRole('button', { name: 'Remove image' }).first().click();
    await card.getByRole('button', { name: 'Select Receipt Images' }).waitFor();
    assert.equal(await result.count(), 0);
  } finally {
    await quor.stop();
  }
});

test('a picture added while a scan runs joins it', async () => {
  const { quor, call } = await program();
  try {
    const page = await openScanner(quor);
    const card = page.getByRole('dialog', { name: 'Receipt Scanner' });
    // Three photographs keep the scan busy for the better part of a second.
    await pick(page, call, [photo, photo, photo]);
    await card.getByRole('button', { name: 'Scan 3 Receipts' }).click();
    await pick(page, call, [spar]);
    await card.getByText('4 images selected').waitFor();
    const result = card.getByRole('region', { name: 'Scan result' });
    await result.waitFor({ timeout: SCAN_TIMEOUT });
    const found = await text(result.getByText(/found across/));
    assert.match(found, /^\d+ items found across 4 receipts$/);
    const lastItem = result.locator('.rcp-items li').last().locator('span').first();
    assert.equal(await text(lastItem), 'Apples 1.5kg');
  } finally {
    await quor.stop();
  }
});

test('a phone photograph stored on its side reads as the thumbnail shows it', async () => {
  const { quor, call } = await program();
  try {
    const page = await openScanner(quor);
    const card = page.getByRole('dialog', { name: 'Receipt Scanner' });
    await pick(page, call, [join(pictures, 'checkers_turned_6.jpg'), spar]);
    await card.getByRole('button', { name: 'Scan 2 Receipts' }).click();
    const result = card.getByRole('region', { name: 'Scan result' });
    await result.waitFor({ timeout: SCAN_TIMEOUT });
    assert.equal(await text(result.getByRole('heading')), 'CHECKERS');
    assert.equal(await text(result.getByText(/found across/)), '8 items found across 2 receipts');
    assert.equal(await result.getByText('Low quality — review carefully').count(), 0);
  } finally {
    await quor.stop();
  }
});

test('a slip whose items do not add up to its total is flagged, and its lines wait in the review', async () => {
  const { quor, call } = await program();
  try {
    const page = await openScanner(quor);
    const card = page.getByRole('dialog', { name: 'Receipt Scanner' });
    // The grainy slip reads at a confident score, with two prices misread; the clean one adds up.
    await pick(page, call, [join(pictures, 'checkers_grainy.jpg'), spar]);
    await card.getByRole('button', { name: 'Scan 2 Receipts' }).click();
    const result = card.getByRole('region', { name: 'Scan result' });
    await result.waitFor({ timeout: SCAN_TIMEOUT });
    await result.getByText('Low quality — review carefully').waitFor();
    assert.match(
      await text(result.locator('.rcp-doubts li').first()),
      /^Receipt 1: The items add up to R\s148,43, but the slip's total reads R\s208,43\.$/,
    );
    const lines = result.locator('.rcp-items li');
    assert.equal(await lines.first().getAttribute('data-doubt'), 'true');
    assert.equal(await lines.last().getAttribute('data-doubt'), null);

    await result.getByRole('button', { name: /^Review & Import \d+ Items$/ }).click();
    const review = page.getByRole('dialog', { name: 'Receipt Review' });
    const rows = review.locator('.imp-row');
    // The grainy slip's five lines are marked and unselected; the clean slip's three are not.
    assert.equal(await text(review.locator('.imp-count')), '3 of 8 selected');
    assert.equal(await rows.nth(1).getByLabel('Select row').isChecked(), false);
    assert.match(
      await rows.nth(1).locator('.imp-doubt').getAttribute('title'),
      /^The items add up to /,
    );
    assert.equal(await rows.nth(5).locator('.imp-doubt').count(), 0);
    assert.equal(await rows.nth(5).getByLabel('Select row').isChecked(), true);
  } finally {
    await quor.stop();
  }
});
