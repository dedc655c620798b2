// The asset register, the insurance page and the dashboard's New Asset and New Policy over the
// loopback mode, with today fixed (QUOR_TODAY) and fixtures put in through the core's commands.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor } from './harness.mjs';

let browser;
let quor;

before(async () => {
  browser = await launchBrowser();
  quor = await startQuor({ env: { QUOR_TODAY: '2026-03-10' } });
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function ok(command, args = {}) {
  const { status, body } = await quor.call(`plugin:${command}`, args);
  assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
  return body;
}

// Deletes the asset as a page showing it now would.
async function removeAsset(id) {
  const { version } = (await ok('data|list_assets')).find((asset) => asset.id === id);
  await ok('data|delete_asset', { id, version });
}

async function open(path) {
  const page = await browser.newPage({ viewport: { width: 1440, height: 1100 } });
  await page.goto(`${quor.base}${path.slice(1)}?token=${quor.token}`);
  return page;
}

// What the user reads in a part of the page, blanks folded.
const words = async (locator) => (await locator.innerText()).replace(/\s+/g, ' ').trim();
const toast = (page, shown) => page.locator('.toast:not(.leaving)', { hasText: shown });
const assetRow = (page, name) => page.locator('.assets-table > tbody > tr', { hasText: name });

// A vehicle as the editor sends it; `change` over it.
const vehicle = (change = {}) => ({
  name: 'Polo',
  category: 'depreciating',
  assetType: 'Vehicle',
  purchasePrice: '200000',
  currentValue: '150000',
  valueKnown: true,
  purchaseDate: '2024-03-10',
  ...change,
});

describe('the asset register', () => {
  test('create in the editor, update the value in place, add a repair, delete', async () => {
    const page = await open('/assets');
    await page.getByText('No assets yet').waitFor();
    await page.getByRole('button', { name: 'Add your first asset' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Asset' });
    await dialog.getByRole('button', { name: 'Add Asset' }).click();
    await dialog.getByText('Name is required').waitFor();

    await dialog.getByLabel('Asset name', { exact: true }).fill('Laptop');
    await dialog.getByLabel('Type', { exact: true }).selectOption('Electronics');
    await dialog.getByLabel('Purchase Price', { exact: true }).fill('20000');
    await dialog.getByLabel('Current Value', { exact: true }).fill('15000');
    await dialog.getByLabel('Purchase Date', { exact: true }).fill('2025-03-10');
    await dialog.getByRole('button', { name: 'Add Asset' }).click();
    await toast(page, 'Asset added').waitFor();
    const row = assetRow(page, 'Laptop');
    assert.match(await words(row), new RegExp(`-${await money(page, 5000)} ?-25,0%`));

    // Cleared and confirmed, the value becomes 0 and is recorded once.
    await row.getByRole('button', { name: await money(page, 15000) }).click();
    const field = row.getByLabel('Current value of Laptop');
    await field.fill('');
    await field.press('Enter');
    await toast(page, 'Value updated').waitFor();
    await row.getByRole('button', { name: await money(page, 0) }).waitFor();
    const points = await ok('data|list_asset_value_history', { assetId: 1 });
    assert.deepEqual(
      points.map((p) => [p.value, p.recorded_date]),
      [
        [15000, '2025-03-10'],
        [0, '2026-03-10'],
      ],
    );

    await row.getByRole('button', { name: 'Expand details' }).click();
    await page.getByRole('tab', { name: 'Value Trend' }).click();
    await page.getByRole('img', { name: 'Value history' }).waitFor();
    await page.getByRole('tab', { name: 'Repairs' }).click();
    await page.getByText('No repairs recorded yet.').waitFor();
    await page.getByRole('button', { name: 'Add repair' }).click();
    const form = page.getByRole('group', { name: 'Add Repair' });
    await form.getByLabel('Description', { exact: true }).fill('New battery');
    await form.getByLabel('Shop (optional)', { exact: true }).fill('iStore');
    await form.getByRole('button', { name: 'Save' }).click();
    await toast(page, 'Repair added').waitFor();
    const repairs = page.locator('.repair-list');
    assert.equal(
      await words(repairs),
      `2026-03-10 New battery @ iStore ${await money(page, 0)} Delete Total repairs ${await money(page, 0)}`,
    );

    await row.getByRole('button', { name: 'Delete' }).click();
    const confirm = page.getByRole('alertdialog', { name: 'Delete Asset?' });
    assert.match(await words(confirm), /Laptop will be permanently removed\./);
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await toast(page, 'Asset deleted').waitFor();
    await page.getByText('No assets yet').waitFor();
    await page.close();
  });

  // The card is deleted (the asset loses its link) and its recurring item goes with it (the
  // asset keeps the gone item's id): the editor reads both as no link and saves them so.
  test("a detached asset's editor reads no links and saves none", async () => {
    await ok('data|create_account', { name: 'Car loan', type: 'credit', color: '#ff0000' });
    const card = (await ok('data|list_accounts')).find((a) => a.name === 'Car loan').id;
    await ok('data|create_recurring', {
      description: 'Car finance',
      amount: 4500,
      type: 'expense',
      category: null,
      accountId: card,
      frequency: 'monthly',
      autoConfirm: false,
      nextDueDate: '2026-04-01',
    });
    const recurring = (await ok('data|list_recurring'))[0].id;
    const { id } = await ok('assets|save_asset', vehicle({ accountId: card, recurringId: recurring }));
    await ok('data|create_recurring', {
      description: 'Gym',
      amount: 300,
      type: 'expense',
      category: null,
      accountId: null,
      frequency: 'monthly',
      autoConfirm: false,
      nextDueDate: '2026-04-01',
    });
    await ok('data|delete_account_cascade', await quor.shown('data|list_accounts', card));

    const page = await open('/assets');
    await assetRow(page, 'Polo').getByRole('button', { name: 'Edit' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Asset' });
    const selected = (label) =>
      dialog.getByLabel(label).evaluate((select) => select.selectedOptions[0].textContent);
    assert.equal(await selected('Linked Card (optional)'), 'No card linked');
    assert.equal(await selected('Link to Recurring Payment'), 'Not linked');
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await toast(page, 'Asset updated').waitFor();
    const saved = (await ok('data|list_assets')).find((a) => a.id === id);
    assert.equal(saved.account_id, null);
    assert.equal(saved.recurring_id, null);
    await page.close();
    await removeAsset(id);
  });

  // Mileage, area and the gain in per cent read with the decimal comma, as money does.
  test('figures beside an asset read as money does', async () => {
    const { id } = await ok(
      'assets|save_asset',
      vehicle({ name: 'Hilux', mileage: '45000', areaSqm: '12.5', currentValue: '190000' }),
    );
    const page = await open('/assets');
    const row = assetRow(page, 'Hilux');
    await row.waitFor();
    const shown = await words(row);
    assert.match(shown, /Vehicle \| 45 000 km \| 12,5 m²/);
    assert.match(shown, /-5,0%/);
    await page.close();
    await removeAsset(id);
  });

  test('a save of an asset deleted meanwhile closes the editor and says so', async () => {
    const { id } = await ok('assets|save_asset', vehicle({ name: 'Bakkie' }));
    const page = await open('/assets');
    await assetRow(page, 'Bakkie').getByRole('button', { name: 'Edit' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Asset' });
    await removeAsset(id);
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await toast(page, "Couldn't save: This asset no longer exists.").waitFor();
    await dialog.waitFor({ state: 'detached' });
    await assetRow(page, 'Bakkie').waitFor({ state: 'detached' });
    await page.close();
  });
});

describe('the insurance page', () => {
  test('stored and derived rows, a derived row has no Edit, a new policy is checked', async () => {
    const { id } = await ok('assets|save_asset', vehicle({ name: 'Car', insurancePremium: '850' }));
    await ok('assets|save_policy', {
      name: 'Discovery',
      provider: 'Discovery Health',
      policyType: 'health',
      monthlyPremium: '3000',
      coverageAmount: '1000000',
      startDate: '2025-03-10',
      expiryDate: '2026-03-20',
    });
    const page = await open('/insurance');
    const rows = page.locator('.policies-table > tbody > tr');
    await rows.first().waitFor();
    const derived = rows.filter({ hasText: 'Car Insurance' });
    assert.match(await words(derived), /via asset/);
    assert.equal(await derived.getByRole('button', { name: 'Edit' }).count(), 0);
    assert.equal(await derived.getByRole('link', { name: 'Assets' }).count(), 1);
    assert.match(await words(rows.first()), /^Discovery Health Discovery Health .* 2026-03-20 ?10d left/);
    const coverage = page.locator('.plan-cell', { hasText: 'Total Coverage' });
    assert.equal(await words(coverage), 'TOTAL COVERAGE — unknown on some policies');

    await derived.getByRole('button', { name: 'Expand details' }).click();
    await page.getByRole('tab', { name: 'Linked Asset' }).click();
    await page
      .getByText("This policy comes from the asset's insurance fields. Edit it on the Assets page.")
      .waitFor();
    await rows.first().getByRole('button', { name: 'Expand details' }).click();
    await page.getByRole('tab', { name: 'Timeline' }).click();
    assert.match(await words(page.locator('.policy-timeline')), /10d left .* 97% elapsed/);

    await page.getByRole('button', { name: 'New Policy' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Policy' });
    await dialog.getByLabel('Policy name', { exact: true }).fill('Old Mutual');
    await dialog.getByRole('button', { name: 'Add Policy' }).click();
    await dialog.getByText('Provider is required').waitFor();
    await dialog.getByLabel('Provider', { exact: true }).fill('Old Mutual');
    await dialog.getByRole('button', { name: 'Life' }).click();
    await dialog.getByText('Who receives the payout?').waitFor();
    await dialog.getByLabel('Annual Premium (optional)', { exact: true }).fill('.');
    await dialog.getByRole('button', { name: 'Add Policy' }).click();
    await dialog.getByText('Enter a valid annual premium').waitFor();
    await dialog.getByLabel('Annual Premium (optional)', { exact: true }).fill('');
    await dialog.getByRole('button', { name: 'Add Policy' }).click();
    await toast(page, 'Policy added').waitFor();
    await page.getByRole('button', { name: 'Life' }).click();
    await page.getByText('1 policy', { exact: true }).waitFor();
    assert.match(await words(rows.first()), /Old Mutual Life Old Mutual — — —/);
    // The tip's retirement cap is the current tax year's.
    await page.getByRole('button', { name: 'Guide', exact: true }).click();
    assert.match(
      await words(page.getByRole('dialog', { name: 'Insurance Guide' })),
      /up to 27,5% of income, max R430\s000\/year in 2026\/2027/,
    );
    await page.close();
    await removeAsset(id);
  });
});

describe("the dashboard's New Asset and New Policy", () => {
  test('the quick add writes an asset and tells a failed write twice', async () => {
    const page = await open('/');
    await page.getByRole('button', { name: 'New Asset' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Asset' });
    await dialog.getByLabel('I know the current value', { exact: true }).uncheck();
    await dialog.getByText('Unknown — update later').waitFor();
    await dialog.getByLabel('Asset name', { exact: true }).fill('Sofa');
    await page.route('**/ipc/plugin%3Aassets%7Csave_asset', (route) =>
      route.fulfill({ status: 400, contentType: 'text/plain', body: 'database is locked' }),
    );
    await dialog.getByRole('button', { name: 'Add Asset' }).click();
    await dialog.getByText("Couldn't save: database is locked").waitFor();
    await toast(page, 'Failed to add asset: database is locked').waitFor();
    await page.unroute('**/ipc/plugin%3Aassets%7Csave_asset');
    await dialog.getByRole('button', { name: 'Add Asset' }).click();
    await toast(page, 'Asset added').waitFor();
    await dialog.waitFor({ state: 'detached' });
    const sofa = (await ok('data|list_assets')).find((a) => a.name === 'Sofa');
    assert.equal(sofa.value_known, false);
    assert.equal(sofa.purchase_date, '2026-03-10');

    await page.getByRole('button', { name: 'New Policy' }).click();
    const policy = page.getByRole('dialog', { name: 'New Policy' });
    await policy.getByLabel('Linked Asset (optional)', { exact: true }).selectOption({ label: 'Sofa' });
    await page.mouse.click(20, 20);
    await policy.waitFor({ state: 'detached' });
    await page.close();
  });
});
