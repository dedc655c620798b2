// The pages build without a word: a warning in the build (the start command shows the build's
// output when it fails) is a fault to mend, not noise to learn to ignore.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ui = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');

test('vite builds the pages without a warning', () => {
  const out = mkdtempSync(path.join(tmpdir(), 'quor-pages-'));
  try {
    const build = spawnSync(
      'npx',
      ['vite', 'build', '--logLevel', 'warn', '--emptyOutDir', '--outDir', out],
      { cwd: ui, encoding: 'utf8' },
    );
    assert.equal(build.status, 0, build.stderr);
    assert.equal(build.stdout + build.stderr, '');
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});
