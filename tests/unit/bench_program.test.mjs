// The benchmarks that compare builds measure the program they are given, not the default build:
// given one that does not exist, they stop at once and name it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const bench = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../bench');

test('a benchmark starts the program named on its command line', () => {
  const folder = mkdtempSync(path.join(tmpdir(), 'quor-bench-'));
  const ledger = path.join(folder, 'ledger.db');
  const missing = path.join(folder, 'other-build', 'quor');
  writeFileSync(ledger, '');
  try {
    for (const args of [
      ['browser_pages.mjs', ledger, '1', missing],
      ['loopback.mjs', ledger, missing],
    ]) {
      const run = spawnSync('node', [path.join(bench, args[0]), ...args.slice(1)], {
        encoding: 'utf8',
        timeout: 60000,
      });
      assert.notEqual(run.status, 0, args[0]);
      assert.ok(run.stderr.includes(`spawn ${missing} ENOENT`), `${args[0]}: ${run.stderr}`);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
