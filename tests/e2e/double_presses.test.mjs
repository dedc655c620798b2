// A double click on a button that writes writes once: the button stays disabled from the press
// until the write's answer and the reload it triggers have arrived.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startQuor, toast } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2025-06-30' } });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function call(command, args = {}) {
  const { status, body } = await quor.call(command, args);
  assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
  return body;
}

// Holds the answers of `command` a moment, so that the second click of a double click lands
// while the first one's write is still on its way, however busy the machine is: a second press
// after the answer is a press of its own.
function slowAnswers(page, command) {
  return page.route(`**/ipc/${encodeURIComponent(command)}`, async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 400));
    await route.continue();
  });
}

async function open(path) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(quor.url.replace('/?', `${path}?`));
  return page;
}

test('a budget moved up by a double click moves one place', async () => {
  for (const category of ['Rent', 'Food', 'Fuel'])
    await call('plugin:data|create_budget', { category, monthlyLimit: 100 });
  const page = await open('/budgets');
  const fuel = page.getByRole('article', { name: 'Fuel', exact: true });
  await fuel.waitFor();
  await slowAnswers(page, 'plugin:data|move_budget');
  await fuel.getByRole('button', { name: 'Move up' }).dblclick();
  const order = () => page.locator('.budget-grid .budget-name').allTextContents();
  // Once every pin is enabled again, the moves pressed have all been answered and reloaded.
  await page.waitForTimeout(300);
  await page.waitForFunction(() =>
    [...document.querySelectorAll('.budget-grid button[title="Pin to top"]')].every(
      (button) => !button.disabled,
    ),
  );
  assert.deepEqual(await order(), ['Rent', 'Fuel', 'Food']);
  const stored = await call('plugin:data|list_budgets');
  assert.deepEqual(
    stored.map((budget) => budget.category),
    ['Rent', 'Fuel', 'Food'],
  );
  await page.close();
});

// A second window still showing the old order: its "Move up" no longer moves the budget back.
test('a move pressed in a window showing an older order leaves the order as it is', async () => {
  for (const category of ['Water', 'Power', 'Phone'])
    await call('plugin:data|create_budget', { category, monthlyLimit: 50 });
  const ours = ['Water', 'Power', 'Phone'];
  const names = async () =>
    (await call('plugin:data|list_budgets'))
      .map((budget) => budget.category)
      .filter((name) => ours.includes(name));
  // Until a page shows Phone above Power.
  const shown = (page) =>
    page.waitForFunction(() =>
      [...document.querySelectorAll('.budget-grid .budget-name')]
        .map((name) => name.textContent)
        .join()
        .includes('Phone,Power'),
    );
  const first = await open('/budgets');
  const second = await open('/budgets');
  for (const page of [first, second])
    await page.getByRole('article', { name: 'Phone', exact: true }).waitFor();
  const phoneUp = (page) =>
    page
      .getByRole('article', { name: 'Phone', exact: true })
      .getByRole('button', { name: 'Move up' });
  await phoneUp(first).click();
  await shown(first);
  assert.deepEqual(await names(), ['Water', 'Phone', 'Power']);
  // The second window still shows Phone under Power.
  await phoneUp(second).click();
  await shown(second);
  assert.deepEqual(await names(), ['Water', 'Phone', 'Power']);
  await first.close();
  await second.close();
});

test('a preset and a comparison saved by a double click are stored once', async () => {
  await call('plugin:data|create_account', {
    name: 'Savings',
    type: 'savings',
    color: '#333333',
    startingBalance: 0,
  });
  const page = await open('/');
  await page.getByRole('button', { name: 'Windfall' }).click();
  const dialog = page.getByRole('dialog', { name: 'Windfall Allocation' });
  await dialog.getByPlaceholder('Amount received').fill('1000');
  await dialog.getByLabel('Destination card').selectOption({ label: 'Savings' });
  await dialog.getByLabel('Percentage of the windfall').fill('40');
  await dialog.getByRole('button', { name: 'Save as Preset' }).click();
  await dialog.getByPlaceholder('Preset name (e.g. Bonus split)').fill('Bonus');
  await slowAnswers(page, 'plugin:data|save_windfall_preset');
  await dialog.getByRole('button', { name: 'Save', exact: true }).dblclick();
  await toast(page, 'Preset saved').first().waitFor();
  await dialog.getByPlaceholder('Preset name (e.g. Bonus split)').waitFor({ state: 'detached' });
  assert.equal((await call('plugin:data|list_windfall_presets')).length, 1);

  await page.goto(quor.url.replace('/?', '/tools?'));
  await page.getByRole('tab', { name: 'Item Comparison' }).click();
  const panel = page.getByRole('tabpanel', { name: 'Item Comparison' });
  await slowAnswers(page, 'plugin:tools|save_scenario');
  await panel.getByRole('button', { name: 'Save', exact: true }).dblclick();
  await toast(page, 'Comparison saved').first().waitFor();
  await panel.locator('.tool-saved li').first().waitFor();
  await page.waitForTimeout(300);
  assert.equal(await panel.locator('.tool-saved li').count(), 1);
  await page.close();
});

// One failure, one message: the toast once, and the inline text in the words every dialog uses.
test('a failed preset save says so once, in the shared words', async () => {
  await call('plugin:data|create_account', {
    name: 'Reserve',
    type: 'savings',
    color: '#445566',
    startingBalance: 0,
  });
  const page = await open('/');
  await page.route('**/ipc/plugin%3Adata%7Csave_windfall_preset', (route) =>
    route.fulfill({ status: 400, contentType: 'text/plain', body: 'disk I/O error' }),
  );
  await page.getByRole('button', { name: 'Windfall' }).click();
  const dialog = page.getByRole('dialog', { name: 'Windfall Allocation' });
  await dialog.getByPlaceholder('Amount received').fill('1000');
  await dialog.getByLabel('Destination card').selectOption({ label: 'Reserve' });
  await dialog.getByLabel('Percentage of the windfall').fill('40');
  await dialog.getByRole('button', { name: 'Save as Preset' }).click();
  await dialog.getByPlaceholder('Preset name (e.g. Bonus split)').fill('Spare');
  await dialog.getByRole('button', { name: 'Save', exact: true }).click();
  await dialog.getByRole('alert').waitFor();
  assert.equal(await dialog.getByRole('alert').textContent(), "Couldn't save: disk I/O error");
  await page.waitForTimeout(300);
  assert.deepEqual(await page.locator('.toast:not(.leaving)').allTextContents(), [
    'Failed to save preset',
  ]);
  await page.close();
});

// "Delete" in Income Allocation asks nothing, so a double click is two presses on one preset.
test('an income preset deleted by a double click is deleted once, with one toast', async () => {
  const card = await call('plugin:data|create_account', {
    name: 'Rainy Day',
    type: 'savings',
    color: '#556677',
    startingBalance: 0,
  });
  const splits = [{ accountId: card.lastInsertId, mode: 'percent', value: 100 }];
  for (const name of ['Month end', 'Bonus'])
    await call('plugin:data|save_allocation_preset', { id: null, name, splits });
  const page = await open('/');
  await page.getByRole('button', { name: 'Income Allocation', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Income Allocation' });
  const monthEnd = dialog.locator('li', { hasText: 'Month end' });
  await monthEnd.getByRole('button', { name: 'Delete' }).dblclick();
  await toast(page, 'Preset deleted').waitFor();
  await monthEnd.waitFor({ state: 'detached' });
  await page.waitForTimeout(300);
  assert.deepEqual(await page.locator('.toast:not(.leaving)').allTextContents(), [
    'Preset deleted',
  ]);
  const left = await call('plugin:data|list_allocation_presets');
  assert.deepEqual(
    left.map((preset) => preset.name),
    ['Bonus'],
  );
  await page.close();
});

// A repair's "Delete" asks nothing either.
test('a repair deleted by a double click is deleted once, with one toast', async () => {
  const asset = await call('plugin:assets|save_asset', {
    name: 'Bakkie',
    category: 'depreciating',
    assetType: 'Vehicle',
    purchasePrice: '150000',
    currentValue: '120000',
    valueKnown: true,
    purchaseDate: '2024-06-01',
  });
  for (const description of ['Brake pads', 'New tyres'])
    await call('plugin:assets|add_repair', {
      assetId: asset.id,
      date: '2025-05-01',
      description,
      cost: '900',
      shop: '',
    });
  const page = await open('/assets');
  await page
    .locator('.assets-table > tbody > tr', { hasText: 'Bakkie' })
    .getByRole('button', { name: 'Expand details' })
    .click();
  await page.getByRole('tab', { name: 'Repairs' }).click();
  const brakes = page.locator('.repair-list li', { hasText: 'Brake pads' });
  await brakes.getByRole('button', { name: 'Delete' }).dblclick();
  await toast(page, 'Repair deleted').waitFor();
  await brakes.waitFor({ state: 'detached' });
  await page.waitForTimeout(300);
  assert.deepEqual(await page.locator('.toast:not(.leaving)').allTextContents(), [
    'Repair deleted',
  ]);
  const left = await call('plugin:data|list_asset_repairs', { assetId: asset.id });
  assert.deepEqual(
    left.map((repair) => repair.description),
    ['New tyres'],
  );
  await page.close();
});
