// Two pages on one program: the second page changes a record (or deletes a card) while the first
// still shows it in an editor. The first page's save is refused with the record's words, nothing
// is written, and the first page reads its list again and shows the second page's change.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor, toast } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2026-04-14' } });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function call(command, args = {}) {
  const { status, body } = await quor.call(`plugin:${command}`, args);
  assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
  return body;
}

async function open(path) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
  await page.goto(quor.url.replace('/?', `${path}?`));
  return page;
}

const vehicle = (name) => ({
  name,
  category: 'depreciating',
  assetType: 'Vehicle',
  purchasePrice: '200000',
  currentValue: '150000',
  valueKnown: true,
  purchaseDate: '2024-03-10',
});
const assetRow = (page, name) => page.locator('.assets-table > tbody > tr', { hasText: name });
const assetNamed = async (name) =>
  (await call('data|list_assets')).find((asset) => asset.name === name);

test("an asset edited in another page: the first page's save is refused", async () => {
  await call('assets|save_asset', vehicle('Polo'));
  const first = await open('/assets');
  const second = await open('/assets');

  await assetRow(first, 'Polo').getByRole('button', { name: 'Edit' }).click();
  const stale = first.getByRole('dialog', { name: 'Edit Asset' });
  await stale.getByLabel('Asset name', { exact: true }).fill('Polo GTI');

  await assetRow(second, 'Polo').getByRole('button', { name: 'Edit' }).click();
  const fresh = second.getByRole('dialog', { name: 'Edit Asset' });
  await fresh.getByLabel('Notes (optional)', { exact: true }).fill('New tyres');
  await fresh.getByRole('button', { name: 'Save Changes' }).click();
  await toast(second, 'Asset updated').waitFor();
  const written = await assetNamed('Polo');

  await stale.getByRole('button', { name: 'Save Changes' }).click();
  await toast(first, "Couldn't save: This asset was changed; the list is refreshed.").waitFor();
  await stale.waitFor({ state: 'detached' });
  assert.deepEqual(await assetNamed('Polo'), written);
  assert.equal(await assetNamed('Polo GTI'), undefined);
  // The list was read again: the edit opens on the second page's notes.
  await assetRow(first, 'Polo').getByRole('button', { name: 'Edit' }).click();
  const reread = first.getByRole('dialog', { name: 'Edit Asset' });
  const notes = reread.getByLabel('Notes (optional)', { exact: true });
  assert.equal(await notes.inputValue(), 'New tyres');
  await first.close();
  await second.close();
});

test('a card deleted in another page: a new asset linking it is refused, not stored', async () => {
  await call('data|create_account', { name: 'Car loan', type: 'credit', color: '#ff0000' });
  const first = await open('/assets');
  const second = await open('/');

  await first.getByRole('button', { name: 'New Asset' }).click();
  const dialog = first.getByRole('dialog', { name: 'New Asset' });
  await dialog.getByLabel('Asset name', { exact: true }).fill('Bakkie');
  await dialog.getByLabel('Purchase Price', { exact: true }).fill('90000');
  await dialog.getByLabel('Current Value', { exact: true }).fill('80000');
  const linked = dialog.getByLabel('Linked Card (optional)', { exact: true });
  await linked.selectOption({ label: 'Car loan' });

  await second.getByRole('button', { name: 'Delete Car loan' }).click();
  const confirm = second.getByRole('alertdialog', { name: 'Delete account?' });
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await toast(second, 'Account deleted').waitFor();

  await dialog.getByRole('button', { name: 'Add Asset' }).click();
  await toast(first, "Couldn't save: This card no longer exists.").waitFor();
  await dialog.waitFor({ state: 'detached' });
  assert.equal(await assetNamed('Bakkie'), undefined);
  // The editor's cards were read again: the deleted card is no longer offered.
  await first.getByRole('button', { name: 'New Asset' }).click();
  const again = first.getByRole('dialog', { name: 'New Asset' });
  const choices = again.getByLabel('Linked Card (optional)', { exact: true }).locator('option');
  const offered = await choices.allTextContents();
  assert.ok(!offered.includes('Car loan'), offered.join(', '));
  await first.close();
  await second.close();
});

test("a goal edited in another page: the first page's save is refused", async () => {
  await call('goals|save_goal', { name: 'Trip', targetAmount: '5000', currentAmount: '100' });
  const first = await open('/goals');
  const second = await open('/goals');
  const card = (page, name) => page.getByRole('article', { name, exact: true });

  await card(first, 'Trip').getByRole('button', { name: 'Edit goal' }).click();
  const stale = first.getByRole('dialog', { name: 'Edit Goal' });
  await stale.getByLabel('Target amount', { exact: true }).fill('9000');

  await card(second, 'Trip').getByRole('button', { name: 'Edit goal' }).click();
  const fresh = second.getByRole('dialog', { name: 'Edit Goal' });
  await fresh.getByLabel('Name', { exact: true }).fill('Trip to Durban');
  await fresh.getByRole('button', { name: 'Save Changes' }).click();
  await toast(second, 'Goal updated').waitFor();
  const written = (await call('data|list_savings_goals'))[0];

  await stale.getByRole('button', { name: 'Save Changes' }).click();
  await toast(first, "Couldn't save: This goal was changed; the list is refreshed.").waitFor();
  await stale.waitFor({ state: 'detached' });
  assert.deepEqual((await call('data|list_savings_goals'))[0], written);
  assert.equal(written.target_amount, 5000);
  await card(first, 'Trip to Durban').waitFor();
  await first.close();
  await second.close();
});
