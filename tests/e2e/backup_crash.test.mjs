// A restore is all or nothing even when the program dies in the middle of it: the program is
// killed (SIGKILL, no chance to clean up) at random moments of a large restore and started
// again on the same data, which must then hold the old or the new data in full, in a sound
// file. A backup asked for while a restore runs holds one of the two, never a mix. No browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startQuor } from './harness.mjs';

const OLD_ROWS = 5000;
const NEW_ROWS = 60000;
const KILLS = 6;

let folder;
let dataHome;

// A backup of `rows` transactions described "<label> <n>" on the cards "<label> card <n>".
function backupOf(label, rows) {
  const accounts = [1, 2, 3].map((id) => ({ id, name: `${label} card ${id}` }));
  const transactions = [];
  for (let id = 1; id <= rows; id++) {
    transactions.push({
      id,
      date: `2024-${String((id % 12) + 1).padStart(2, '0')}-15`,
      description: `${label} ${id}`,
      amount: -(id % 500) - 0.25,
      type: 'expense',
      category: 'Groceries',
      account_id: (id % 3) + 1,
    });
  }
  const settings = [{ key: 'currency', value: label === 'old' ? 'ZAR' : 'EUR' }];
  const file = join(folder, `${label}.quor`);
  const tables = { accounts, transactions, settings };
  writeFileSync(file, JSON.stringify({ version: 1, app: 'quor-personal-finance', tables }, null, 2));
  return file;
}

const start = () => startQuor({ env: { XDG_DATA_HOME: dataHome } });

async function ok(quor, command, args = {}) {
  const answer = await quor.call(`plugin:${command}`, args);
  assert.equal(answer.status, 200, `${command}: ${JSON.stringify(answer.body)}`);
  return answer.body;
}

// Starts a restore of `file` without waiting for it.
async function beginRestore(quor, file) {
  await ok(quor, 'test|queue_dialog_answer', { dialog: 'message', answer: 'Yes' });
  await ok(quor, 'test|queue_dialog_answer', { dialog: 'open', answer: file });
  return quor.call('plugin:backup|restore_backup');
}

// Which data the database holds, "old" or "new", after checking that it holds one in full.
async function whichData(quor) {
  const db = await ok(quor, 'sql|load', { db: 'sqlite:ploverbook.db' });
  const select = (query) => ok(quor, 'sql|select', { db, query });
  assert.deepEqual(await select('PRAGMA integrity_check'), [{ integrity_check: 'ok' }]);
  const [{ value }] = await select("SELECT value FROM settings WHERE key = 'currency'");
  const data = value === 'ZAR' ? 'old' : 'new';
  const rows = data === 'old' ? OLD_ROWS : NEW_ROWS;
  const [count] = await select(
    `SELECT COUNT(*) AS n, SUM(description LIKE '${data} %') AS own,
            (SELECT COUNT(*) FROM accounts WHERE name LIKE '${data} card %') AS cards
       FROM transactions`,
  );
  assert.deepEqual(count, { n: rows, own: rows, cards: 3 }, `the ${data} data is not whole`);
  return data;
}

before(() => {
  folder = mkdtempSync(join(tmpdir(), 'quor-crash-'));
  dataHome = join(folder, 'home');
});

after(() => rmSync(folder, { recursive: true, force: true }));

test('a restore killed at any moment leaves the old data or the new, whole', async () => {
  const oldFile = backupOf('old', OLD_ROWS);
  const newFile = backupOf('new', NEW_ROWS);
  let quor = await start();
  try {
    assert.equal((await beginRestore(quor, oldFile)).body, true);
    // How long a whole restore of the new file takes here, to spread the kills over it.
    const began = Date.now();
    assert.equal((await beginRestore(quor, newFile)).body, true);
    const restoreMs = Date.now() - began;
    assert.equal(await whichData(quor), 'new');

    const seen = [];
    for (let kill = 0; kill < KILLS; kill++) {
      assert.equal((await beginRestore(quor, oldFile)).body, true);
      const running = beginRestore(quor, newFile).catch(() => null);
      await new Promise((done) => setTimeout(done, Math.random() * restoreMs));
      await quor.crash();
      await running;
      await quor.stop();
      quor = await start();
      seen.push(await whichData(quor));
    }
    // Most kills land before the commit: the check above ran on a restore cut short.
    assert.ok(seen.includes('old'), `every restore finished before its kill: ${seen}`);
  } finally {
    await quor.stop();
  }
});

// The backup comes from a second program on the same data, which the restore's transaction does
// not wait for: its read transaction sees the data as it was before the restore or after it.
test('a backup taken during a restore holds the old data or the new, never a mix', async () => {
  const oldFile = backupOf('old', OLD_ROWS);
  const newFile = backupOf('new', NEW_ROWS);
  const restorer = await start();
  const reader = await start();
  try {
    await ok(reader, 'pin|is_pin_set');
    for (const delayMs of [0, 50, 150, 300, 600]) {
      assert.equal((await beginRestore(restorer, oldFile)).body, true);
      const restoring = beginRestore(restorer, newFile);
      await new Promise((done) => setTimeout(done, delayMs));
      const target = join(folder, `during-${delayMs}.quor`);
      await ok(reader, 'test|queue_dialog_answer', { dialog: 'save', answer: target });
      assert.equal(await ok(reader, 'backup|export_full_backup'), true);
      assert.equal((await restoring).body, true);
      const { tables } = JSON.parse(readFileSync(target, 'utf8'));
      const labels = new Set(tables.transactions.map((row) => row.description.split(' ')[0]));
      assert.equal(labels.size, 1);
      const [label] = labels;
      assert.equal(tables.transactions.length, label === 'old' ? OLD_ROWS : NEW_ROWS);
      assert.ok(tables.accounts.every((card) => card.name.startsWith(`${label} card`)));
      assert.equal(tables.settings[0].value, label === 'old' ? 'ZAR' : 'EUR');
    }
  } finally {
    await reader.stop();
    await restorer.stop();
  }
});
