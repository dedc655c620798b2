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

// The same texts as the core's format_number (src/core/money/money_format_test.cpp): numbers,
// percentages and axes read as money does, with the decimal comma.
test('numbers read in en-ZA as money does', async () => {
  const { module: numbers } = await runnerImport(path.join(ui, 'lib/numbers.ts'), {
    configFile: false,
    root: ui,
    logLevel: 'silent',
  });
  const cases = [
    [99.89999999999999, 0, 2, '99,9'],
    [45000, 0, 2, '45\u00a0000'],
    [4.756, 2, 2, '4,76'],
    [10, 1, 1, '10,0'],
    [-1234.5, 0, 2, '-1\u00a0234,5'],
    [0.125, 0, 2, '0,13'],
  ];
  for (const [value, fewest, most, text] of cases)
    assert.equal(numbers.formatNumber(value, fewest, most), text, String(value));
  assert.equal(numbers.formatPercent(4.756, 2), '4,76%');
  assert.equal(numbers.formatCount(45000), '45\u00a0000');
  const ticks = [
    [-0.2, '-R0,2'],
    [0, 'R0'],
    [-0.001, 'R0'],
    [1_250_000, 'R1,3m'],
    [45_000, 'R45k'],
    [-45_000, '-R45k'],
    [800, 'R800'],
  ];
  for (const [value, text] of ticks) assert.equal(numbers.formatMoneyTick(value, 'R'), text);
});
