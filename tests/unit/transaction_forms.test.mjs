// The dashboard's income/expense and transfer forms: the fills of an edit from loaded rows, and
// the figures of a stored row as they were entered.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const ui = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');
const { runnerImport } = await import(
  pathToFileURL(path.join(ui, 'node_modules/vite/dist/node/index.js')).href
);
const load = async (file) =>
  (await runnerImport(path.join(ui, file), { configFile: false, root: ui, logLevel: 'silent' })).module;
const forms = await load('dialogs/transactions/transactionForm.ts');
const figures = await load('dialogs/transactions/enteredFigures.ts');

const row = (fields) => ({
  id: 7,
  date: '2026-03-10',
  description: 'Course',
  amount: -185,
  type: 'expense',
  category: 'Education',
  account_id: 2,
  transfer_pair_id: null,
  tax_amount: 0,
  shipping_amount: 0,
  original_currency: null,
  original_amount: null,
  exchange_rate: null,
  store: null,
  is_atm: false,
  is_fee: false,
  quantity: null,
  line_note: null,
  payment_method: null,
  points_used: 0,
  points_earned: 0,
  created_at: '',
  version: 3,
  ...fields,
});

test('a foreign row refills its amount, tax and shipping in the currency it was entered in', () => {
  const form = forms.transactionFill(
    row({
      original_currency: 'USD',
      original_amount: 10,
      exchange_rate: 18.5,
      tax_amount: 37,
      shipping_amount: 18.5,
    }),
    'ZAR',
  );
  assert.deepEqual(
    [form.amount, form.tax, form.shipping, form.currency, form.breakdown, form.moreOptions],
    ['10', '2', '1', 'USD', true, true],
  );
  assert.equal(form.storedCurrency, 'USD');
});

test('a home-currency row refills as stored and opens no extra options', () => {
  const form = forms.transactionFill(row({}), 'ZAR');
  assert.deepEqual(
    [form.amount, form.tax, form.currency, form.moreOptions, form.categoryChosen, form.repeat],
    ['185', '', 'ZAR', false, true, false],
  );
});

test('a transfer fills from its negative leg whichever leg was clicked', () => {
  const leg = (id, amount, card) =>
    row({ id, amount, account_id: card, type: 'transfer', transfer_pair_id: 'p', description: 'Transfer' });
  const legs = [leg(1, -50, 1), leg(2, 50, 3)];
  assert.deepEqual(forms.transferFill(legs[1], legs), {
    leg: { id: 2, version: 3 },
    keptDate: '2026-03-10',
    fromId: 1,
    toId: 3,
    amount: '50',
    note: '',
  });
  assert.deepEqual(forms.transferDefaults([4]), {
    leg: null,
    keptDate: '',
    fromId: 4,
    toId: 4,
    amount: '',
    note: '',
  });
});

test('a foreign tax or shipping that equalled the amount refills without float noise', () => {
  // 15 × 17.77 / 17.77 is 15.000000000000002 and 15 × 1.1 / 1.1 is 14.999999999999998.
  for (const rate of [17.77, 1.1]) {
    const stored = 15 * rate;
    const entered = figures.enteredFigures(
      row({
        original_currency: 'USD',
        original_amount: 15,
        exchange_rate: rate,
        amount: -stored,
        tax_amount: stored,
        shipping_amount: stored,
      }),
    );
    assert.deepEqual(entered, { amount: '15', tax: '15', shipping: '15' }, `rate ${rate}`);
  }
});
