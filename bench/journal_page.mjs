// The journal page in Chromium against the loopback mode with a daily entry for ten years
// (3 650 entries, every tenth with a reminder): milliseconds from a navigation inside the
// program until the page has drawn its first entries and the frame after them, how many entry
// cards it drew for that, and that scrolling to the end draws the oldest entry. Goal: 300 ms.
//
// Usage: node bench/journal_page.mjs [runs] [entries]
import { launchBrowser, startQuor } from '../tests/e2e/harness.mjs';

const [runsText = '5', entriesText = '3650'] = process.argv.slice(2);
const runs = Number(runsText);
const entries = Number(entriesText);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const go = (page, target) =>
  page.evaluate((path) => {
    history.pushState(null, '', path);
    dispatchEvent(new PopStateEvent('popstate'));
  }, target);

// The day `index` days after 1 January 2016.
function day(index) {
  return new Date(Date.UTC(2016, 0, 1 + index)).toISOString().slice(0, 10);
}

const quor = await startQuor({ env: { QUOR_TODAY: day(entries) } });
const browser = await launchBrowser();
try {
  for (let first = 0; first < entries; first += 50) {
    const batch = [];
    for (let i = first; i < Math.min(first + 50, entries); i += 1) {
      const reminder = i % 10 === 0;
      batch.push(
        quor.call('plugin:data|create_journal_entry', {
          date: day(i),
          title: `Day ${i + 1}: budget check`,
          content: `Spent less on eating out.\nMoved R ${100 + (i % 50) * 10} to savings.`,
          mood: null,
          reminderAt: reminder ? `${day(i + 30)}T09:00:00` : null,
          reminderEnabled: reminder ? 1 : 0,
        }),
      );
    }
    for (const answer of await Promise.all(batch))
      if (answer.status !== 200) throw new Error(`create_journal_entry: ${answer.body}`);
  }
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(`${quor.base}legal/terms?token=${quor.token}`);
  const times = [];
  let drawn = 0;
  for (let i = 0; i <= runs; i += 1) {
    await go(page, `/legal/terms?token=${quor.token}`);
    await page.getByRole('heading').first().waitFor();
    const started = performance.now();
    await go(page, `/journal?token=${quor.token}`);
    await page.locator('.journal-entry').first().waitFor({ timeout: 60000 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    // The first run warms the page's code up, as a visit before does.
    if (i > 0) times.push(performance.now() - started);
    drawn = await page.locator('.journal-entry').count();
  }
  const oldest = `Day 1: budget check`;
  await page.mouse.move(720, 450);
  for (let tries = 0; tries < 200; tries += 1) {
    if ((await page.getByText(oldest, { exact: true }).count()) > 0) break;
    await page.mouse.wheel(0, 20000);
    await page.waitForTimeout(50);
  }
  const reachedOldest = (await page.getByText(oldest, { exact: true }).count()) === 1;
  const cardHeight = await page.evaluate(() => {
    const cards = [...document.querySelectorAll('.journal-entry')];
    const month = cards[0].closest('.journal-month');
    return (month.getBoundingClientRect().height - month.firstElementChild.getBoundingClientRect().height) / month.querySelectorAll('.journal-entry').length;
  });
  console.log(`height of an entry with its gap: ${cardHeight.toFixed(1)} px`);
  console.log(`| journal, ${entries} entries | ${median(times).toFixed(0)} ms | ${drawn} cards drawn |`);
  console.log(`runs: ${times.map((t) => t.toFixed(0)).join(', ')} ms; oldest entry drawn after scrolling: ${reachedOldest}`);
  if (!reachedOldest) process.exitCode = 1;
} finally {
  await browser.close();
  await quor.stop();
}
