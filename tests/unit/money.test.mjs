// The pages' money formatter against the table the core's formatter is tested with
// (tests/fixtures/money_format.json). Vite loads ui/lib/money.ts as the build would, currency
// table included; Node's Intl is ICU, as is the web view's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const ui = path.join(root, 'ui');
const { runnerImport } = await import(
  pathToFileURL(path.join(ui, 'node_modules/vite/dist/node/index.js')).href
);
const { module: money } = await runnerImport(path.join(ui, 'lib/money.ts'), {
  configFile: false,
  root: ui,
  logLevel: 'silent',
});
const table = JSON.parse(await readFile(path.join(root, 'tests/fixtures/money_format.json'), 'utf8'));

test('formatMoney and formatSignedMoney match the shared table', () => {
  for (const c of table.cases) {
    const label = `${c.amount} ${JSON.stringify(c.code)}`;
    assert.equal(money.formatMoney(c.amount, c.code), c.money, label);
    assert.equal(money.formatSignedMoney(c.amount, c.code), c.signed, label);
  }
});

test('minus zero in the table stays minus zero', () => {
  assert.ok(Object.is(table.cases.find((c) => c.why?.startsWith('minus zero')).amount, -0));
});

test('the currency table: ten, ZAR first and the fallback', () => {
  assert.equal(money.CURRENCIES.length, 10);
  assert.equal(money.CURRENCIES[0].code, 'ZAR');
  assert.equal(money.findCurrency('JPY').locale, 'ja-JP');
  assert.equal(money.findCurrency('CHF').code, 'ZAR');
});

// A change beside a figure keeps its sign as it reads in cents: a loss is never a gain, and a
// change that rounds to nothing reads "+R 0,00", never "-R 0,00".
test('formatMoneyChange signs a change as it reads in cents', () => {
  const cases = [
    [28.13, '+R\u00a028,13'],
    [-28.13, '-R\u00a028,13'],
    [0, '+R\u00a00,00'],
    [-0.004, '+R\u00a00,00'],
    [-0.005, '-R\u00a00,01'],
  ];
  for (const [amount, shown] of cases) assert.equal(money.formatMoneyChange(amount, 'ZAR'), shown);
});
