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
