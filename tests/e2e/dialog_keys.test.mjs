// The keys a newcomer reaches for in a dialog: typing right after it opens lands in its first
// field, and Escape closes it (a confirmation over something else closes alone).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor();
  browser = await launchBrowser();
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

// The field that has the focus: inside an open dialog, and what was typed into it.
const focused = (page) =>
  page.evaluate(() => {
    const field = document.activeElement;
    return {
      inDialog: field?.closest('[role="dialog"], [role="alertdialog"]') !== null,
      tag: field?.tagName,
      value: field && 'value' in field ? field.value : null,
    };
  });

test('every rail dialog opens with its first field focused, and Escape closes it', async () => {
  const page = await openPage();
  await page.locator('.strip-card').first().waitFor();
  // The dialog, and the field that takes the keys: a text field, or the select it starts with.
  const opened = [
    ['New Income', 'New Income', 'INPUT'],
    ['New Expense', 'New Expense', 'INPUT'],
    ['Transfer', 'Transfer', 'SELECT'],
    ['New Budget', 'New Budget', 'SELECT'],
    ['New Goal', 'New Goal', 'INPUT'],
    ['Add Card', 'New Card / Account', 'INPUT'],
  ];
  for (const [button, title, tag] of opened) {
    await page.getByRole('button', { name: button, exact: true }).click();
    const dialog = page.getByRole('dialog', { name: title });
    await dialog.waitFor();
    if (tag === 'INPUT') await page.keyboard.type('Rent');
    const field = await focused(page);
    assert.deepEqual(field, { inDialog: true, tag, value: field.value }, title);
    if (tag === 'INPUT') assert.equal(field.value, 'Rent', title);
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });
  }
  await page.close();
});

test('Escape closes a confirmation alone, then the guide and a popover', async () => {
  const page = await openPage();
  await page.getByRole('button', { name: 'Delete Main Account' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete account?' });
  await confirm.waitFor();
  await page.keyboard.press('Escape');
  await confirm.waitFor({ state: 'detached' });
  assert.equal(await page.locator('.strip-card').count() > 0, true);

  await page.getByRole('button', { name: 'Guide' }).click();
  const guide = page.getByRole('dialog', { name: /Guide|Dashboard/ });
  await guide.waitFor();
  await page.keyboard.press('Escape');
  await guide.waitFor({ state: 'detached' });

  await page.getByRole('button', { name: 'Notifications' }).click();
  const popover = page.locator('.popover-panel');
  await popover.waitFor();
  await page.keyboard.press('Escape');
  await popover.waitFor({ state: 'detached' });
  await page.close();
});

test('the Security card focuses the first PIN field of the form it opens', async () => {
  const page = await openPage('/settings');
  await page.getByRole('button', { name: /Security/ }).click();
  const card = page.getByRole('dialog', { name: 'Security' });
  await card.getByRole('button', { name: 'Set PIN' }).click();
  await page.keyboard.type('1234');
  assert.equal(await card.getByPlaceholder('4-8 digits').inputValue(), '1234');
  await page.keyboard.press('Escape');
  await card.waitFor({ state: 'detached' });
  await page.close();
});

test('Escape over a dialog closes the confirmation alone, a second Escape the dialog', async () => {
  const { status, body } = await quor.call('plugin:data|create_recurring', {
    description: 'Water',
    amount: 850,
    type: 'expense',
    category: 'Utilities',
    accountId: 1,
    frequency: 'monthly',
    nextDueDate: '2099-03-14',
    autoConfirm: false,
  });
  assert.equal(status, 200, JSON.stringify(body));
  const page = await openPage();
  await page.getByRole('button', { name: 'Recurring', exact: true }).click();
  const manager = page.locator('.recurring-manager');
  await manager.locator('.manager-row', { hasText: 'Water' }).getByRole('button', { name: 'Delete' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete recurring item?' });
  await confirm.waitFor();
  await page.keyboard.press('Escape');
  await confirm.waitFor({ state: 'detached' });
  assert.equal(await manager.isVisible(), true);
  await page.keyboard.press('Escape');
  await manager.waitFor({ state: 'detached' });
  await page.close();
});
