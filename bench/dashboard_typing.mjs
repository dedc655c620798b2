// The dashboard's search typed at a person's pace in Chromium against the loopback mode, on a
// generated ledger: milliseconds from the last key until the Recent tab shows the word's rows,
// and how many dashboard reads the typing sent.
//
// Usage: node bench/dashboard_typing.mjs <ledger.db> [runs] [word] [ms a key]
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, startQuor } from '../tests/e2e/harness.mjs';

const [ledger, runsText = '5', word = 'uber', pace = '120'] = process.argv.slice(2);
if (!ledger) {
  console.error('usage: node bench/dashboard_typing.mjs <ledger.db> [runs] [word] [ms a key]');
  process.exit(2);
}

const quor = await startQuor({
  prepare: (dataHome) => {
    mkdirSync(join(dataHome, 'com.quor.desktop'));
    copyFileSync(ledger, join(dataHome, 'com.quor.desktop', 'ploverbook.db'));
  },
});
const browser = await launchBrowser();
try {
  await quor.call('plugin:data|list_accounts'); // the first opening, with its migration
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  let reads = 0;
  page.on('request', (request) => {
    if (/plugin%3Adashboard%7Cread_dashboard/.test(request.url())) reads += 1;
  });
  await page.goto(quor.url);
  await page.locator('.recent-row').first().waitFor({ timeout: 60000 });
  await page.getByRole('button', { name: 'Search', exact: true }).click();
  const field = page.getByPlaceholder('Search transactions...');
  const times = [];
  const sent = [];
  for (let i = 0; i < Number(runsText); i += 1) {
    await page.getByRole('button', { name: 'Clear search' }).click().catch(() => {});
    await page.waitForFunction(() => !document.querySelector('.tab-search-field input').value);
    await page.waitForTimeout(1000);
    reads = 0;
    await field.pressSequentially(word, { delay: Number(pace) });
    const lastKey = performance.now();
    await page.waitForFunction(
      (wanted) => {
        const rows = [...document.querySelectorAll('.recent-row')];
        return rows.length > 0 && rows.every((row) => row.textContent.toLowerCase().includes(wanted));
      },
      word.toLowerCase(),
      { timeout: 60000, polling: 5 },
    );
    times.push(performance.now() - lastKey);
    sent.push(reads);
  }
  times.sort((a, b) => a - b);
  console.log(`typing "${word}" at ${pace} ms a key, ${times.length} runs`);
  console.log(`last key until its rows show: ${times.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(`dashboard reads sent per typing: ${sent.join(', ')}`);
} finally {
  await browser.close();
  await quor.stop();
}
