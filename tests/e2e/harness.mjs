// Starts `quor --serve` on a free port with a temporary XDG_DATA_HOME, and Debian's Chromium
// to drive the pages, and reads money and text the way the pages print them. Every test file
// uses one program and one browser.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

const builtBinary = resolve(import.meta.dirname, '../../build/src/host/quor');

// Tests never reach the real exchange-rate service: with --test-hooks (the default here)
// QUOR_RATES_SERVICE points the client at a closed port on this machine unless a test brings
// its own stub; without the hooks, a proxy on that closed port stops the request.
// `prepare(dataHome)` may put files there first (a benchmark's generated ledger). `binary` is
// the program to start: by default QUOR_BIN as it stands at the call, else the build's.
export async function startQuor({
  args = [],
  env = {},
  testHooks = true,
  prepare,
  binary = process.env.QUOR_BIN ?? builtBinary,
} = {}) {
  const dataHome = mkdtempSync(join(tmpdir(), 'quor-e2e-'));
  prepare?.(dataHome);
  const hooks = testHooks && !args.includes('--test-hooks') ? ['--test-hooks'] : [];
  const closedPort = 'http://127.0.0.1:9';
  const child = spawn(binary, ['--serve', '--port', '0', ...hooks, ...args], {
    env: {
      ...process.env,
      XDG_DATA_HOME: dataHome,
      QUOR_RATES_SERVICE: closedPort,
      https_proxy: closedPort,
      HTTPS_PROXY: closedPort,
      NO_PROXY: '127.0.0.1,localhost',
      QUOR_TEST_HOOKS: '1',
      ...env,
    },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const line = await new Promise((done, fail) => {
    const lines = createInterface({ input: child.stdout });
    lines.once('line', done);
    child.once('error', fail);
    child.once('exit', (code) => fail(new Error(`quor exited with ${code} before listening`)));
  }).catch((failure) => {
    rmSync(dataHome, { recursive: true, force: true });
    throw failure;
  });
  const match = /^QUOR listening on (http:\/\/127\.0\.0\.1:(\d+)\/)\?token=([0-9a-f]+)$/.exec(line);
  if (!match) throw new Error(`unexpected start-up line: ${line}`);
  const [, base, port, token] = match;
  return {
    pid: child.pid,
    base,
    port: Number(port),
    token,
    dataHome,
    url: `${base}?token=${token}`,
    // Calls a command the way the pages do; answers {status, body}.
    async call(command, args = {}, headers = {}) {
      const response = await fetch(`${base}ipc/${encodeURIComponent(command)}`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Quor-Token': token, ...headers },
        body: JSON.stringify(args),
      });
      const type = response.headers.get('content-type') ?? '';
      const body = type.startsWith('application/json') ? await response.json() : await response.text();
      return { status: response.status, body };
    },
    // A record as a page that lists it now sends it with a write: {id, version}, the version read
    // from `list` (a command answering such records, e.g. 'data|list_accounts'); a record the
    // list no longer holds keeps version 1, which the write refuses as gone.
    async shown(list, id, args = {}) {
      const { body } = await this.call(`plugin:${list}`, args);
      const record = body.find((each) => each.id === id);
      if (record && !Number.isInteger(record.version)) throw new Error(`${list} gives no version`);
      return { id, version: record?.version ?? 1 };
    },
    // Ends the program at once, as a power cut or a crash would, with no chance to clean up.
    async crash() {
      if (child.exitCode !== null || child.signalCode !== null) return;
      const exited = new Promise((done) => child.once('exit', done));
      child.kill('SIGKILL');
      await exited;
    },
    async stop() {
      if (child.exitCode === null && child.signalCode === null) {
        const exited = new Promise((done) => child.once('exit', done));
        child.kill('SIGTERM');
        await exited;
      }
      rmSync(dataHome, { recursive: true, force: true });
      return child.exitCode;
    },
  };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
}

// Money as the pages print it: the browser's own formatter for the display currency.
export async function money(page, amount) {
  const shown = await page.evaluate(
    (value) =>
      new Intl.NumberFormat('en-ZA', {
        style: 'currency',
        currency: 'ZAR',
        minimumFractionDigits: 2,
      }).format(Math.abs(value)),
    amount,
  );
  return shown.replace(/\s+/g, ' ');
}

// A toast that is showing (not leaving) with this text.
export const toast = (page, words) =>
  page.locator('.toast:not(.leaving)', { hasText: words });

export const text = async (locator) => (await locator.textContent()).replace(/\s+/g, ' ').trim();

// A refusal of the rate service as the user reads it, without how long the refused connection
// took (the client's words carry it, so two refusals may differ there).
export const withoutTiming = (words) => words.replace(/after \d+ ms/, 'after some ms');
