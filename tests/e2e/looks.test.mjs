// What a newcomer sees at first glance: every select drawn alike, empty date fields that look
// empty, popovers that hide the page under them, small text that can be read.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor();
  browser = await launchBrowser();
  const { status } = await quor.call('plugin:data|add_transaction', {
    date: '2026-02-01',
    description: 'Salary',
    amount: 1000,
    type: 'income',
    accountId: 1,
  });
  assert.equal(status, 200);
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

// The selects under `scope` that the engine still draws itself, or that lack the drawn arrow.
const selectsNotDrawn = (scope) =>
  scope.locator('select').evaluateAll((selects) =>
    selects
      .map((select) => getComputedStyle(select))
      .filter((look) => look.appearance !== 'none' || !look.backgroundImage.includes('gradient'))
      .map((look) => `${look.appearance} ${look.backgroundImage}`),
  );

test('the selects of every entry dialog and of the register editor have the one dark look', async () => {
  const page = await openPage();
  await page.locator('.strip-card').first().waitFor();
  for (const [button, title] of [
    ['New Expense', 'New Expense'],
    ['Transfer', 'Transfer'],
    ['New Budget', 'New Budget'],
    ['Add Card', 'New Card / Account'],
  ]) {
    await page.getByRole('button', { name: button, exact: true }).click();
    const dialog = page.getByRole('dialog', { name: title });
    await dialog.waitFor();
    assert.ok((await dialog.locator('select').count()) > 0, title);
    assert.deepEqual(await selectsNotDrawn(dialog), [], title);
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });
  }
  await page.goto(quor.url.replace('/?', '/transactions?'));
  await page.getByRole('button', { name: 'Edit', exact: true }).first().click();
  const editor = page.locator('.tx-editor');
  await editor.waitFor();
  assert.deepEqual(await selectsNotDrawn(page.locator('.tx-page')), []);
  await page.close();
});

// How many pixels of the field's left part (where its text would be, away from its border and
// any calendar button) differ from the field's own background.
async function inkIn(page, field) {
  const box = await field.boundingBox();
  const clip = { x: box.x + 4, y: box.y + 4, width: box.width * 0.6, height: box.height - 8 };
  const png = (await page.screenshot({ clip })).toString('base64');
  return page.evaluate(async (data) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const { data: pixels } = context.getImageData(0, 0, picture.width, picture.height);
    const [r, g, b] = pixels;
    let ink = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (Math.abs(pixels[i] - r) + Math.abs(pixels[i + 1] - g) + Math.abs(pixels[i + 2] - b) > 60) ink += 1;
    return ink;
  }, png);
}

// The goals page's copy of the dialog: the dashboard's names its empty date field in its place,
// as its placeholders name the other fields (dialog_focus.test.mjs).
test('an empty date field looks empty until it has the focus, a filled one shows its date', async () => {
  const page = await openPage('/goals');
  await page.getByRole('button', { name: 'New Goal', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'New Goal' });
  const date = dialog.getByLabel('Target date (optional)');
  assert.equal(await inkIn(page, date), 0, 'the empty target date shows something');
  await date.focus();
  assert.ok((await inkIn(page, date)) > 0, 'the focused empty date shows no parts to type in');
  await date.fill('2027-06-30');
  await dialog.getByLabel('Name').focus();
  assert.ok((await inkIn(page, date)) > 0, 'the filled date shows nothing');
  await date.fill('');
  await dialog.getByLabel('Name').focus();
  assert.equal(await inkIn(page, date), 0, 'the emptied date still shows something');
  await page.close();
});

test('the net-worth breakdown and the notifications are opaque, as dialogs are', async () => {
  const page = await openPage();
  await page.locator('.strip-card').first().waitFor();
  const background = (locator) => locator.evaluate((panel) => getComputedStyle(panel).backgroundColor);
  await page.locator('.net-worth-tile').click();
  assert.equal(await background(page.locator('.breakdown-panel')), 'rgb(8, 10, 15)');
  await page.getByRole('button', { name: 'Close breakdown' }).click();
  await page.getByRole('button', { name: 'Notifications' }).click();
  assert.equal(await background(page.locator('.popover-panel')), 'rgb(8, 10, 15)');
  await page.close();
});

// The contrast of each small text (12 px and less) of several pages against the window's
// background, its colour laid over that background as the page lays it.
const PAGES = ['/', '/accounts', '/budgets', '/transactions', '/goals', '/debit-orders', '/tools', '/settings'];

test('small text keeps a contrast of at least 4.5:1', async () => {
  for (const path of PAGES) {
    const page = await openPage(path);
    await page.waitForTimeout(800);
    const faint = await page.evaluate(() => {
      const channel = (value) => {
        const c = value / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      };
      const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
      const background = [5, 7, 11];
      const found = new Set();
      for (const element of document.querySelectorAll('body *')) {
        const own = [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim());
        const look = getComputedStyle(element);
        if (!own || parseFloat(look.fontSize) > 12 || look.visibility === 'hidden') continue;
        const [r, g, b, a = 1] = look.color.match(/[\d.]+/g).map(Number);
        const shown = [r, g, b].map((value, i) => value * a + background[i] * (1 - a));
        const ratio = (luminance(shown) + 0.05) / (luminance(background) + 0.05);
        if (ratio < 4.5) found.add(`${element.className || element.tagName} ${ratio.toFixed(2)}`);
      }
      return [...found];
    });
    assert.deepEqual(faint, [], path);
    await page.close();
  }
});
