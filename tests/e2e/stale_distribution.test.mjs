// Two pages on one program: the second changes a preset or deletes a card, then the first presses
// a button that acts on what it still shows. The press is refused with the program's words,
// nothing is written, and the first page reads again what the store holds.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, text, toast } from './harness.mjs';
import { openRegister, program, rows } from './register.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

async function openDashboard(quor) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url);
  await page.locator('.strip-card', { hasText: 'Main Account' }).waitFor();
  return page;
}

const transfers = async (data) =>
  (await data('list_transactions')).filter((row) => row.type === 'transfer');

const lines = (dialog) =>
  dialog
    .locator('.allocate-lines li')
    .evaluateAll((items) => items.map((item) => item.textContent.replace(/\s+/g, ' ')));

const plain = async (page, amount) => (await money(page, amount)).replace(/\s+/g, ' ');

// "Edit" of a preset in the Income Allocation dialog.
const editButton = (page, name) =>
  page.locator('.allocation-list li', { hasText: name }).getByRole('button', { name: 'Edit' });

test('Allocate Income refuses a preset another page changed and shows it as it is', async () => {
  const { quor, data, entry, card } = await program();
  try {
    const savings = await card('Savings B');
    await card('Credit C');
    await entry('Salary', 5000, { date: '2025-05-25', category: 'Salary' });
    await data('create_allocation_preset', {
      name: 'AP',
      splits: [{ accountId: savings, percent: 50 }],
    });

    const first = await openRegister(browser, quor);
    await rows(first)
      .filter({ hasText: 'Salary' })
      .getByRole('button', { name: 'Allocate income' })
      .click();
    const dialog = first.getByRole('dialog', { name: 'Allocate Income' });
    await dialog.locator('.allocate-lines li').first().waitFor();
    assert.deepEqual(await lines(dialog), [
      `Savings B50%${await plain(first, 2500)}`,
      `Unallocated (rounding)${await plain(first, 2500)}`,
    ]);

    const second = await openDashboard(quor);
    await second.getByRole('button', { name: 'Income Allocation', exact: true }).click();
    await editButton(second, 'AP').click();
    const editor = second.getByRole('dialog', { name: 'Edit Preset' });
    await editor.getByLabel('Card').selectOption({ label: 'Credit C' });
    await editor.getByLabel('Percent').fill('100');
    await editor.getByRole('button', { name: 'Save Preset' }).click();
    await toast(second, 'Allocation preset updated').waitFor();

    await dialog.getByRole('button', { name: 'Apply Allocation' }).click();
    const refused = 'Allocation failed: This preset was changed; the list is refreshed.';
    await toast(first, refused).waitFor();
    assert.deepEqual(await transfers(data), []);
    // The dialog stays and reads the preset again: what a second press applies is on screen.
    await dialog.locator('.allocate-lines li', { hasText: 'Credit C' }).waitFor();
    assert.deepEqual(await lines(dialog), [`Credit C100%${await plain(first, 5000)}`]);
    await dialog.getByRole('button', { name: 'Apply Allocation' }).click();
    await toast(first, `Allocated ${await money(first, 5000)} across 1 account`).waitFor();
    assert.equal((await transfers(data)).length, 2);
  } finally {
    await quor.stop();
  }
});

test('the preset editor refuses a preset another page changed and closes on it', async () => {
  const { quor, data, card } = await program();
  try {
    const savings = await card('Savings B');
    const splits = [{ accountId: savings, mode: 'percent', value: '100' }];
    await data('save_allocation_preset', { id: null, version: null, name: 'AP', splits });
    const [pages, editors] = [[], []];
    for (const index of [0, 1]) {
      const page = await openDashboard(quor);
      await page.getByRole('button', { name: 'Income Allocation', exact: true }).click();
      await editButton(page, 'AP').click();
      const editor = page.getByRole('dialog', { name: 'Edit Preset' });
      await editor.getByLabel('Preset Name').fill(`AP ${index + 1}`);
      pages.push(page);
      editors.push(editor);
    }
    await editors[1].getByRole('button', { name: 'Save Preset' }).click();
    await toast(pages[1], 'Allocation preset updated').waitFor();

    await editors[0].getByRole('button', { name: 'Save Preset' }).click();
    const refused = "Couldn't save: This preset was changed; the list is refreshed.";
    await toast(pages[0], refused).waitFor();
    await editors[0].waitFor({ state: 'detached' });
    await pages[0].locator('.allocation-list strong', { hasText: 'AP 2' }).waitFor();
    assert.deepEqual(
      (await data('list_allocation_presets')).map((preset) => preset.name),
      ['AP 2'],
    );
  } finally {
    await quor.stop();
  }
});

test('the windfall dialog refuses a card and a preset another page deleted', async () => {
  const { quor, data, card } = await program();
  try {
    await card('Savings B');
    await card('Credit C');
    const old = [{ accountId: 1, percent: 100 }];
    await data('create_windfall_preset', { name: 'Old split', allocations: old });

    const first = await openDashboard(quor);
    await first.getByRole('button', { name: 'Windfall' }).click();
    const dialog = first.getByRole('dialog', { name: 'Windfall Allocation' });
    await dialog.getByLabel('Amount received').fill('1000');
    await dialog.getByLabel('Destination card').selectOption({ label: 'Credit C' });
    await dialog.getByLabel('Percentage of the windfall').fill('50');
    await dialog.getByRole('button', { name: 'Save as Preset' }).click();
    await dialog.getByPlaceholder('Preset name (e.g. Bonus split)').fill('Bonus');

    const second = await openDashboard(quor);
    await second.getByRole('button', { name: 'Delete Credit C' }).click();
    const confirm = second.getByRole('alertdialog', { name: 'Delete account?' });
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await toast(second, 'Account deleted').waitFor();

    await dialog.getByRole('button', { name: 'Save', exact: true }).click();
    await toast(first, 'Failed to save preset').waitFor();
    assert.equal(
      await text(dialog.getByRole('alert')),
      "Couldn't save: This card no longer exists.",
    );
    // The cards are read again: the row no longer names the deleted card, nor offers it.
    await first.locator('.strip-card', { hasText: 'Credit C' }).waitFor({ state: 'detached' });
    assert.equal(await dialog.getByLabel('Destination card').inputValue(), '');
    assert.deepEqual(
      (await data('list_windfall_presets')).map((preset) => preset.name),
      ['Old split'],
    );

    // A preset the select still shows, deleted on the other page meanwhile.
    await dialog.getByLabel('Preset', { exact: true }).selectOption({ label: 'Old split' });
    await second.getByRole('button', { name: 'Windfall' }).click();
    const other = second.getByRole('dialog', { name: 'Windfall Allocation' });
    await other.getByLabel('Preset', { exact: true }).selectOption({ label: 'Old split' });
    await other.getByRole('button', { name: 'Delete preset' }).click();
    await toast(second, 'Preset deleted').waitFor();
    await dialog.getByRole('button', { name: 'Delete preset' }).click();
    await toast(first, "Couldn't delete: This preset no longer exists.").waitFor();
    const presets = dialog.getByLabel('Preset', { exact: true });
    await presets.locator('option', { hasText: 'Old split' }).waitFor({ state: 'detached' });
    assert.equal(await presets.inputValue(), '');
  } finally {
    await quor.stop();
  }
});
