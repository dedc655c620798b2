// The landed pages in Chromium against the loopback mode, on a generated ledger: milliseconds
// from navigation until the page has drawn what it loads (the register's rows, the dashboard's
// card strip, ...), the register's search until its rows are drawn, and the commands each page
// calls on load with what they took as the browser saw them (a table for the README).
// QUOR_PAGE_CALLS=<file> also writes the calls of each page's last load, with their arguments,
// as JSON: bench/page_calls.json, which page_loads_bench replays, is written so.
//
// Usage: node bench/browser_pages.mjs <ledger.db> [runs] [quor binary]
import { copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, startQuor } from '../tests/e2e/harness.mjs';

const [ledger, runsText = '5', binary] = process.argv.slice(2);
if (!ledger) {
  console.error('usage: node bench/browser_pages.mjs <ledger.db> [runs] [quor binary]');
  process.exit(2);
}
const runs = Number(runsText);

// What each page draws once its load is done.
const PAGES = [
  { name: 'dashboard', path: '', drawn: '.strip-card' },
  { name: 'register', path: 'transactions', drawn: 'tr.tx-row' },
  { name: 'cards page', path: 'accounts', drawn: '.card-tile' },
  { name: 'card detail', path: 'accounts/2', drawn: '.detail-header' },
  { name: 'budgets', path: 'budgets', drawn: '.budget-grid, .plan-empty' },
  { name: 'reports', path: 'reports', drawn: '.report-sections' },
  { name: 'medical aid', path: 'medical', drawn: '.medical-columns' },
  { name: 'tools', path: 'tools', drawn: '#tool-panel-installment .tool-placeholder' },
];

// The most commands a page may call on load, the frame's included: each waits its turn behind
// the others, so a page that calls more is slow to finish whatever each call costs.
const MOST_CALLS = 12;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The commands a page called while `action` ran, each with its arguments and its time from
// request to answer, in the order they were sent.
async function recording(page, action) {
  const calls = [];
  const sent = new Map();
  const onRequest = (request) => {
    if (request.url().includes('/ipc/')) sent.set(request, performance.now());
  };
  const onFinished = (request) => {
    const match = /\/ipc\/(.+)$/.exec(request.url());
    if (match && sent.has(request))
      calls.push({
        command: decodeURIComponent(match[1]),
        args: JSON.parse(request.postData() || '{}'),
        at: sent.get(request),
        ms: performance.now() - sent.get(request),
      });
  };
  page.on('request', onRequest);
  page.on('requestfinished', onFinished);
  const started = performance.now();
  await action();
  const drawn = performance.now() - started;
  await page.waitForTimeout(300);  // answers still on their way are the load's too
  page.off('request', onRequest);
  page.off('requestfinished', onFinished);
  calls.sort((a, b) => a.at - b.at);
  return { drawn, calls };
}

const go = (page, target) =>
  page.evaluate((path) => {
    history.pushState(null, '', path);
    dispatchEvent(new PopStateEvent('popstate'));
  }, target);

// Navigation inside the program, as the dock does it, from a page that loads nothing; the
// page's code is already in the browser from an earlier visit.
async function measure(page, quor, path, drawn, then) {
  await go(page, `/legal/terms?token=${quor.token}`);
  await page.getByRole('heading').first().waitFor();
  const run = await recording(page, async () => {
    await go(page, `/${path}?token=${quor.token}`);
    await page.locator(drawn).first().waitFor({ timeout: 60000 });
  });
  const more = then ? await then(page) : null;
  return { ...run, more };
}

async function searchRegister(page) {
  const box = page.getByPlaceholder('Search description or category...');
  const first = await page.locator('tr.tx-row').first().textContent();
  return recording(page, async () => {
    await box.fill('netflix');
    await page.waitForFunction(
      (before) => {
        const row = document.querySelector('tr.tx-row');
        return row !== null && row.textContent !== before && /netflix/i.test(row.textContent);
      },
      first,
    );
  });
}

const quor = await startQuor({
  binary,
  prepare: (dataHome) => {
    mkdirSync(join(dataHome, 'com.quor.desktop'));
    copyFileSync(ledger, join(dataHome, 'com.quor.desktop', 'ploverbook.db'));
  },
});
const browser = await launchBrowser();
try {
  await quor.call('plugin:data|list_accounts');  // the first opening, with its migration
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(`${quor.base}legal/terms?token=${quor.token}`);
  for (const { path, drawn } of PAGES) await measure(page, quor, path, drawn);
  const figures = [];
  for (const { name, path, drawn } of PAGES) {
    const times = [];
    const searches = [];
    let calls = [];
    for (let i = 0; i < runs; i += 1) {
      const then = name === 'register' ? searchRegister : null;
      const run = await measure(page, quor, path, drawn, then);
      times.push(run.drawn);
      if (run.more) searches.push(run.more.drawn);
      calls = run.calls;
    }
    figures.push({ name, ms: median(times), calls });
    if (searches.length > 0)
      figures.push({ name: 'register search', ms: median(searches), calls: [] });
  }
  console.log('| page | until drawn (median) |');
  console.log('|---|---:|');
  for (const { name, ms } of figures) console.log(`| ${name} | ${ms.toFixed(0)} ms |`);
  console.log('\n| page | commands called on load (last run, ms as the browser saw them) |');
  console.log('|---|---|');
  for (const { name, calls } of figures) {
    if (calls.length === 0) continue;
    const listed = calls.map(
      ({ command, ms }) => `${command.replace('plugin:', '')} ${ms.toFixed(1)}`,
    );
    console.log(`| ${name} | ${listed.join(', ')} |`);
  }
  if (process.env.QUOR_PAGE_CALLS) {
    const loads = Object.fromEntries(
      figures
        .filter(({ calls }) => calls.length > 0)
        .map(({ name, calls }) => [name, calls.map(({ command, args }) => ({ command, args }))]),
    );
    writeFileSync(process.env.QUOR_PAGE_CALLS, `${JSON.stringify(loads, null, 2)}\n`);
  }
  const busy = figures.filter(({ calls }) => calls.length > MOST_CALLS);
  for (const { name, calls } of busy)
    console.error(`${name} called ${calls.length} commands on load, more than ${MOST_CALLS}`);
  if (busy.length > 0) process.exitCode = 1;
} finally {
  await browser.close();
  await quor.stop();
}
