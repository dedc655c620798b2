// A minus typed into a field whose value can't be negative: the money filter keeps it, the save
// reaches the core's check, which refuses it with the field's own message, and nothing is
// written. Before, the filter dropped the minus and "-5" was saved as 5 with a success toast.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, money, startQuor } from './harness.mjs';

let quor;
let browser;
let ids;

async function ok(command, args = {}) {
  const { status, body } = await quor.call(`plugin:${command}`, args);
  const shown = typeof body === 'string' ? body : JSON.stringify(body);
  assert.equal(status, 200, `${command}: ${shown}`);
  return body;
}

async function card(name, type, startingBalance = 0) {
  const fields = { name, type, color: '#a27bff', startingBalance };
  return (await ok('data|create_account', fields)).lastInsertId;
}

// Everything a refused save could have written.
async function stored() {
  const lists = [
    'list_accounts',
    'list_transactions',
    'list_budgets',
    'list_savings_goals',
    'list_assets',
    'list_insurance_policies',
    'list_debit_orders',
    'list_recurring',
    'list_allocation_presets',
    'list_tfsa_contributions',
  ];
  const settings = ['exchange_rates', 'wallet_holdings', 'tfsa_limits', 'mortgage_scenarios'];
  const repairs = await Promise.all(
    (await ok('data|list_assets')).map((asset) =>
      ok('data|list_asset_repairs', { assetId: asset.id }),
    ),
  );
  return {
    lists: await Promise.all(lists.map((list) => ok(`data|${list}`))),
    repairs,
    settings: await Promise.all(settings.map((key) => ok('data|get_setting', { key }))),
    medical: await ok('data|get_medical_aid_config', { taxYear: '2026/2027' }),
  };
}

// What the store holds before the refusals; a test that adds a fixture takes it again.
let expected;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2026-06-15' } });
  browser = await launchBrowser();
  ids = {
    credit: await card('Gold Visa', 'credit', -2000),
    wallet: await card('Rewards Wallet', 'wallet', 300),
    savings: await card('Savings', 'savings', 500),
  };
  await ok('data|set_account_loyalty', {
    ...(await quor.shown('data|list_accounts', ids.wallet)),
    program: 'ClubCard',
    points: 1500,
    expiry: null,
    conversionRate: 100,
  });
  await ok('data|add_transaction', {
    date: '2026-06-01',
    description: 'Salary',
    amount: 1000,
    type: 'income',
    accountId: 1,
  });
  await ok('data|create_savings_goal', {
    name: 'Trip',
    targetAmount: 1000,
    targetDate: null,
    accountId: null,
    manualAmount: 250,
  });
  await ok('data|create_asset', {
    name: 'Laptop',
    category: 'depreciating',
    assetType: 'Electronics',
    purchasePrice: 20000,
    purchaseDate: '2026-01-10',
    currentValue: 15000,
    accountId: null,
    notes: null,
    year: null,
    model: null,
    mileage: null,
    areaSqm: null,
    valueKnown: true,
  });
  expected = await stored();
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

async function open(path) {
  const page = await browser.newPage({ viewport: { width: 1440, height: 1000 } });
  const joint = path.includes('?') ? '&' : '?';
  await page.goto(`${quor.base}${path.slice(1)}${joint}token=${quor.token}`);
  return page;
}

// Types "-5" into the field as a person would, checks that the minus stayed, presses the button
// and waits for the refusal, as a toast or in the form.
async function refuses(page, field, press, refusal) {
  await field.fill('');
  await field.pressSequentially('-5');
  assert.equal(await field.inputValue(), '-5', refusal);
  await press.click();
  await page.getByText(refusal).first().waitFor();
}

describe('the card detail page', () => {
  test('overdraft, credit settings, rate and monthly payment', async () => {
    const page = await open(`/accounts/${ids.credit}`);
    const overdraft = page
      .locator('.detail-section')
      .filter({ has: page.getByRole('heading', { name: 'Overdraft Limit' }) });
    await refuses(
      page,
      overdraft.getByLabel('Overdraft limit'),
      overdraft.getByRole('button', { name: 'Save' }),
      'Enter a valid, non-negative overdraft limit',
    );
    await refuses(
      page,
      page.getByLabel('Annual interest rate (APR %)'),
      page.getByRole('button', { name: 'Save Rate' }),
      'Enter a valid, non-negative rate.',
    );
    await refuses(
      page,
      page.getByLabel('Monthly payment'),
      page.getByRole('button', { name: 'Save Payment' }),
      'Enter a valid, non-negative amount.',
    );

    await page.locator('.pressable-panel', { hasText: 'Credit Card' }).click();
    const dialog = page.getByRole('dialog', { name: 'Credit Settings' });
    const save = dialog.getByRole('button', { name: 'Save' });
    const fields = [
      ['Credit Limit', 'Credit limit must be a positive number.'],
      ['Min Payment Amount', 'Minimum payment must be a non-negative number.'],
      ['Monthly Spending Limit', 'Spending limit must be a positive number.'],
    ];
    for (const [label, refusal] of fields) {
      await refuses(page, dialog.getByLabel(label), save, refusal);
      await dialog.getByLabel(label).fill('');
    }
    assert.equal(await dialog.count(), 1);
    await page.close();
  });

  test("a wallet's points and conversion rate, a savings card's rate", async () => {
    const page = await open(`/accounts/${ids.wallet}`);
    const save = page.getByRole('button', { name: 'Save Loyalty Info' });
    const points = page.getByLabel('Current points balance');
    await refuses(page, points, save, 'Enter a valid, non-negative points balance.');
    await points.fill('1500');
    await refuses(
      page,
      page.getByLabel('Points per Rand (conversion rate)'),
      save,
      'Enter a valid, non-negative conversion rate.',
    );
    await page.close();

    const savings = await open(`/accounts/${ids.savings}`);
    await refuses(
      savings,
      savings.getByLabel('Annual interest rate (%)'),
      savings.getByRole('button', { name: 'Save Settings' }),
      'Enter a valid, non-negative rate.',
    );
    await savings.close();
  });
});

describe("the dashboard's dialogs", () => {
  async function dashboard() {
    const page = await open('/');
    await page.locator('.strip-card', { hasText: 'Main Account' }).waitFor();
    return page;
  }

  test('a new card: starting balance, overdraft, credit terms and points', async () => {
    const page = await dashboard();
    await page.getByRole('button', { name: 'Add Card' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Card / Account' });
    const add = dialog.getByRole('button', { name: 'Add Card' });
    await dialog.getByPlaceholder('Card name (e.g. FNB Cheque)').fill('Signed');
    const byType = [
      ['checking', 'Starting balance (optional)', 'Starting balance must be a number.'],
      ['checking', 'Overdraft Limit (optional)', 'Overdraft limit must be a non-negative number.'],
      ['credit', 'e.g. 50000', 'Credit limit must be a positive number.'],
      ['credit', 'e.g. 500', 'Minimum payment must be a non-negative number.'],
      ['checking', 'Monthly spending cap', 'Spending limit must be a positive number.'],
      ['wallet', 'Points balance (optional)', 'Points balance must be a non-negative number.'],
    ];
    for (const [type, placeholder, refusal] of byType) {
      await dialog.getByLabel('Account type').selectOption(type);
      const field = dialog.getByPlaceholder(placeholder, { exact: true });
      await refuses(page, field, add, refusal);
      await field.fill('');
    }
    await page.close();
  });

  test('an expense: amount, tax, shipping, quantity and points to use', async () => {
    const page = await dashboard();
    await page.getByRole('button', { name: 'New Expense' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Expense' });
    const add = dialog.getByRole('button', { name: 'Add Expense' });
    await dialog.getByPlaceholder('Description').fill('Signed');
    const amount = dialog.getByPlaceholder('Amount');
    await refuses(page, amount, add, 'Enter an amount greater than 0.');
    await amount.fill('100');
    await dialog.getByRole('switch', { name: 'More options' }).click();
    const quantity = dialog.getByPlaceholder('Qty');
    await refuses(page, quantity, add, 'Quantity must be a number.');
    await quantity.fill('');
    await dialog.getByRole('switch', { name: 'Tax / shipping breakdown' }).click();
    for (const [part, refusal] of [
      ['Tax', 'Tax must be a non-negative number.'],
      ['Shipping', 'Shipping must be a non-negative number.'],
    ]) {
      await refuses(page, dialog.getByPlaceholder(part, { exact: true }), add, refusal);
      await dialog.getByPlaceholder(part, { exact: true }).fill('');
    }
    await dialog.getByLabel('Account').selectOption({ label: 'Rewards Wallet' });
    await dialog.getByRole('switch', { name: 'Toggle pay with points' }).click();
    await refuses(
      page,
      dialog.getByPlaceholder('e.g. 500'),
      add,
      'Points to use must be a non-negative number.',
    );
    await page.close();
  });

  test('a transfer', async () => {
    const page = await dashboard();
    await page.getByRole('button', { name: 'Transfer', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Transfer Between Cards' });
    await dialog.getByLabel('To').selectOption({ label: 'Savings' });
    await refuses(
      page,
      dialog.getByPlaceholder('Amount'),
      dialog.getByRole('button', { name: 'Transfer' }),
      'Enter an amount greater than 0.',
    );
    await page.close();
  });
});

// Where a field's figures are worked out as it is typed, the minus marks it and the button that
// would write stays disabled: no save can be pressed.
async function blocks(field, press) {
  await field.fill('');
  await field.pressSequentially('-5');
  assert.equal(await field.inputValue(), '-5');
  await field.and(field.page().locator('[aria-invalid="true"]')).waitFor();
  assert.equal(await press.isDisabled(), true);
}

// A repair's cost that is no number keeps its form open with the field marked; nothing is added
// (the last test finds no repair).
async function staysMarked(field, press) {
  await field.fill('');
  await field.pressSequentially('-5');
  await field.and(field.page().locator('[aria-invalid="true"]')).waitFor();
  await press.click();
  assert.equal(await field.inputValue(), '-5');
}

describe('distribution, windfall and income allocation', () => {
  test('a fixed share or amount received blocks the save, a split is refused', async () => {
    const page = await open('/');
    await page.getByRole('button', { name: 'Distribute funds from Main Account' }).click();
    const distribute = page.getByRole('dialog', { name: 'Distribute Funds' });
    await distribute.getByLabel('Destination card').selectOption({ label: 'Savings' });
    await distribute.getByRole('button', { name: 'Switch to fixed amount entry' }).click();
    await blocks(
      distribute.getByLabel('Amount to move'),
      distribute.getByRole('button', { name: /^Distribute/ }),
    );
    await page.keyboard.press('Escape');
    await distribute.waitFor({ state: 'detached' });

    await page.getByRole('button', { name: 'Windfall' }).click();
    const windfall = page.getByRole('dialog', { name: 'Windfall Allocation' });
    await windfall.getByLabel('Destination card').selectOption({ label: 'Savings' });
    await windfall.getByLabel('Percentage of the windfall').fill('50');
    await blocks(
      windfall.getByLabel('Amount received'),
      windfall.getByRole('button', { name: /^Allocate/ }),
    );
    await page.keyboard.press('Escape');
    await windfall.waitFor({ state: 'detached' });

    await page.getByRole('button', { name: 'Income Allocation' }).click();
    await page.getByRole('button', { name: 'New Preset' }).click();
    await page.getByPlaceholder('e.g. Salary Split').fill('Signed');
    await page.getByTitle('Switch to fixed amount').click();
    await refuses(
      page,
      page.getByLabel('Fixed amount'),
      page.getByRole('button', { name: 'Save Preset' }),
      'Enter a non-negative number for every split.',
    );
    await page.close();
  });
});

describe('the planning dialogs', () => {
  test('a recurring item, a budget and a debit order', async () => {
    await ok('data|create_recurring', {
      description: 'Water',
      amount: 850,
      type: 'expense',
      category: 'Utilities',
      accountId: 1,
      frequency: 'monthly',
      nextDueDate: '2026-07-01',
      autoConfirm: false,
      isBill: true,
      provider: null,
    });
    expected = await stored();
    const page = await open('/');
    await page.getByRole('button', { name: 'Recurring' }).click();
    const manager = page.getByRole('dialog', { name: 'Recurring' });
    const water = manager.locator('.manager-row', { hasText: 'Water' });
    await water.getByRole('button', { name: 'Edit' }).click();
    const edit = page.getByRole('dialog', { name: 'Edit Recurring' });
    await refuses(
      page,
      edit.getByPlaceholder('Amount'),
      edit.getByRole('button', { name: 'Save Changes' }),
      'Enter an amount greater than 0.',
    );
    await page.close();

    const budgets = await open('/');
    await budgets.getByRole('button', { name: 'New Budget' }).click();
    const budget = budgets.getByRole('dialog', { name: 'New Budget' });
    await budget.getByRole('combobox', { name: 'Category', exact: true }).selectOption('Groceries');
    await refuses(
      budgets,
      budget.getByLabel('Monthly limit'),
      budget.getByRole('button', { name: 'Add Budget' }),
      'Enter a monthly limit greater than 0.',
    );
    await budgets.close();

    const orders = await open('/debit-orders');
    await orders.getByRole('button', { name: 'Add your first debit order' }).click();
    const order = orders.getByRole('dialog', { name: 'New Debit Order' });
    await order.getByLabel('Name').fill('Gym');
    await refuses(
      orders,
      order.getByLabel('Monthly Amount'),
      order.getByRole('button', { name: 'Add Debit Order' }),
      'Enter an amount greater than 0',
    );
    await orders.close();
  });

  test("a goal's target and current amount, in its dialog and in place", async () => {
    const page = await open('/goals?new=1');
    const dialog = page.getByRole('dialog', { name: 'New Goal' });
    await dialog.getByLabel('Name').fill('Signed');
    const create = dialog.getByRole('button', { name: 'Create Goal' });
    const target = dialog.getByLabel('Target amount');
    await refuses(page, target, create, 'Enter a target amount greater than 0.');
    await target.fill('1000');
    const current = dialog.getByLabel('Current amount');
    await refuses(page, current, create, "Current amount can't be negative.");
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });

    const trip = page.locator('.goal-card', { hasText: 'Trip' });
    await trip.getByTitle('Click to update progress').click();
    await refuses(
      page,
      trip.getByLabel('Current amount'),
      trip.getByRole('button', { name: 'Save' }),
      'Enter an amount of 0 or more.',
    );
    await page.close();
  });
});

describe('assets and insurance', () => {
  test("an asset's amounts and numbers, its value in place and a repair's cost", async () => {
    const page = await open('/assets');
    const row = page.locator('tbody tr', { hasText: 'Laptop' }).first();
    await row.getByRole('button', { name: 'Edit' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Asset' });
    const save = dialog.getByRole('button', { name: 'Save Changes' });
    const fields = [
      ['Depreciating', 'Electronics', 'Purchase Price', 'Enter a valid purchase price'],
      ['Depreciating', 'Electronics', 'Current Value', 'Enter a valid current value'],
      ['Depreciating', 'Electronics', 'Remaining Balance', 'Enter a valid remaining balance'],
      ['Depreciating', 'Electronics', 'Monthly Payment', 'Enter a valid monthly payment'],
      ['Depreciating', 'Electronics', 'Monthly Premium', 'Enter a valid insurance premium'],
      ['Depreciating', 'Vehicle', 'Mileage (km)', 'Enter a valid mileage'],
      ['Appreciating', 'Property', 'Area (m2)', 'Enter a valid area'],
    ];
    for (const [category, type, label, refusal] of fields) {
      const categories = dialog.getByRole('group', { name: 'Category' });
      await categories.getByRole('button', { name: category }).click();
      await dialog.getByLabel('Type', { exact: true }).selectOption(type);
      const field = dialog.getByLabel(label, { exact: true });
      const kept = await field.inputValue();
      await refuses(page, field, save, refusal);
      await field.fill(kept);
    }
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });

    await row.getByRole('button', { name: await money(page, 15000) }).click();
    const value = row.getByLabel('Current value of Laptop');
    await value.fill('');
    await value.pressSequentially('-5');
    await value.press('Enter');
    await page.getByText('Enter a valid current value').first().waitFor();
    assert.equal(await value.inputValue(), '-5');
    await value.press('Escape');

    await row.getByRole('button', { name: 'Expand details' }).click();
    await page.getByRole('tab', { name: 'Repairs' }).click();
    await page.getByRole('button', { name: 'Add repair' }).click();
    const form = page.getByRole('group', { name: 'Add Repair' });
    await form.getByLabel('Description', { exact: true }).fill('Battery');
    await staysMarked(
      form.getByLabel('Cost', { exact: true }),
      form.getByRole('button', { name: 'Save' }),
    );
    await page.close();
  });

  test("a policy's premiums and coverage", async () => {
    const page = await open('/insurance');
    await page.getByRole('button', { name: 'New Policy' }).click();
    const dialog = page.getByRole('dialog', { name: 'New Policy' });
    await dialog.getByLabel('Policy name', { exact: true }).fill('Signed');
    await dialog.getByLabel('Provider', { exact: true }).fill('Insurer');
    const add = dialog.getByRole('button', { name: 'Add Policy' });
    const fields = [
      ['Monthly Premium', 'Enter a valid monthly premium'],
      ['Annual Premium (optional)', 'Enter a valid annual premium'],
      ['Coverage Amount', 'Enter a valid coverage amount'],
    ];
    for (const [label, refusal] of fields) {
      await refuses(page, dialog.getByLabel(label, { exact: true }), add, refusal);
      await dialog.getByLabel(label, { exact: true }).fill('');
    }
    await page.close();
  });
});

describe('the register, the tax-free savings and the medical page', () => {
  test("an entry's amount and tax in place, and a transfer's amount", async () => {
    await ok('data|create_transfer', {
      date: '2026-06-02',
      fromAccountId: 1,
      toAccountId: ids.savings,
      amount: 100,
      description: 'Transfer',
    });
    expected = await stored();
    const page = await open('/transactions');
    const salary = page.locator('tr.tx-row', { hasText: 'Salary' });
    await salary.getByRole('button', { name: 'Edit', exact: true }).click();
    const form = page.locator('tr.tx-editor');
    const save = form.getByRole('button', { name: 'Save', exact: true });
    await refuses(page, form.getByPlaceholder('Amount'), save, 'Enter an amount greater than 0.');
    await form.getByPlaceholder('Amount').fill('1000');
    await form.getByLabel('Tax / shipping breakdown').check();
    await refuses(page, form.getByPlaceholder('Tax'), save, 'Tax must be a non-negative number.');
    await form.getByRole('button', { name: 'Cancel' }).click();

    await page.locator('tr.tx-row').first().getByRole('button', { name: 'Edit transfer' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit Transfer' });
    await refuses(
      page,
      dialog.getByPlaceholder('Amount'),
      dialog.getByRole('button', { name: 'Save Changes' }),
      'Enter an amount greater than 0.',
    );
    await page.close();
  });

  test('a contribution, the limits and a medical premium', async () => {
    const page = await open('/tfsa');
    const log = page.locator('section', { hasText: 'Log Contribution' });
    await refuses(
      page,
      log.getByLabel('Amount (R)'),
      log.getByRole('button', { name: 'Add' }),
      'Enter a valid contribution amount',
    );
    await page.getByRole('button', { name: 'Edit Limits' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit TFSA Limits' });
    const save = dialog.getByRole('button', { name: 'Save Limits' });
    await refuses(page, dialog.getByLabel('Annual Limit (R)'), save, 'Enter a valid annual limit');
    await dialog.getByLabel('Annual Limit (R)').fill('');
    const lifetime = dialog.getByLabel('Lifetime Limit (R)');
    await refuses(page, lifetime, save, 'Enter a valid lifetime limit');
    await page.close();

    const medical = await open('/medical');
    await refuses(
      medical,
      medical.getByLabel('Monthly contribution (your premium)'),
      medical.getByRole('button', { name: 'Save Configuration' }),
      'The monthly contribution is not a number.',
    );
    await medical.close();
  });
});

describe('the tools', () => {
  test("the wallet's holdings and rates, the converter and a scenario's deposit", async () => {
    const page = await open('/tools');
    await page.getByRole('tab', { name: 'Multi-Currency Wallet' }).click();
    const wallet = page.getByRole('tabpanel', { name: 'Multi-Currency Wallet' });
    await refuses(
      page,
      wallet.getByLabel('Holding amount'),
      wallet.getByRole('button', { name: 'Add', exact: true }),
      'Enter a holding amount greater than 0.',
    );
    await wallet.getByRole('button', { name: 'Manage Rates' }).click();
    const rates = page.getByRole('dialog', { name: 'Exchange Rates' });
    await refuses(
      page,
      rates.getByLabel('USD rate'),
      rates.getByRole('button', { name: 'Save' }),
      'Enter a valid, non-negative rate for USD.',
    );
    await rates.getByRole('button', { name: 'Close' }).click();

    await page.getByRole('tab', { name: 'Currency Converter' }).click();
    const converter = page.getByRole('tabpanel', { name: 'Currency Converter' });
    await refuses(
      page,
      converter.getByLabel('Amount'),
      converter.getByRole('button', { name: 'Convert' }),
      'Enter an amount greater than 0.',
    );

    await page.getByRole('tab', { name: 'Mortgage' }).click();
    const mortgage = page.getByRole('tabpanel', { name: 'Mortgage' });
    const values = {
      'Property Price': '1200000',
      'Interest Rate (%)': '11.75',
      'Bond Term (years)': '20',
    };
    for (const [label, value] of Object.entries(values))
      await mortgage.getByLabel(label, { exact: true }).fill(value);
    await refuses(
      page,
      mortgage.getByLabel('Deposit Amount', { exact: true }),
      mortgage.getByRole('button', { name: 'Save Scenario' }),
      'The deposit is not a number.',
    );
    await page.close();
  });
});

describe('the end', () => {
  test('nothing refused was written', async () => {
    assert.deepEqual(await stored(), expected);
  });
});
