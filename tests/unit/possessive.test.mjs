// A name in the possessive, as the goal dialogs and cards print a linked card's balance.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const ui = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');
const { runnerImport } = await import(
  pathToFileURL(path.join(ui, 'node_modules/vite/dist/node/index.js')).href
);
const { possessive } = (
  await runnerImport(path.join(ui, 'lib/possessive.ts'), {
    configFile: false,
    root: ui,
    logLevel: 'silent',
  })
).module;

test('a name ending in "s" takes the apostrophe alone', () => {
  for (const [name, shown] of [
    ['Emergency Savings', "Emergency Savings'"],
    ['SAVINGS', "SAVINGS'"],
    ['FNB', "FNB's"],
    ['Gold Visa', "Gold Visa's"],
  ])
    assert.equal(possessive(name), shown, name);
});
