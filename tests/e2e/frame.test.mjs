// The frame around every page: the dock, the top-right buttons with their popovers, toasts,
// the shared dialogs, the error page, a page that cannot load its data, the legal pages and the
// page shells.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { launchBrowser, startQuor } from './harness.mjs';

let quor;
let browser;

before(async () => {
  quor = await startQuor();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

const DOCK = [
  ['Dashboard', '/'],
  ['Transactions', '/transactions'],
  ['Budgets', '/budgets'],
  ['Goals', '/goals'],
  ['Accounts', '/accounts'],
  ['Assets', '/assets'],
  ['Insurance', '/insurance'],
  ['Reports', '/reports'],
  ['Debit Orders', '/debit-orders'],
  ['TFSA', '/tfsa'],
  ['Debts', '/debts'],
  ['Medical', '/medical'],
  ['Journal', '/journal'],
  ['Tools', '/tools'],
  ['Settings', '/settings'],
];

// Opens a path the way the user's first page is opened: with the token in the address.
async function open(path, setUp) {
  const page = await browser.newPage();
  await setUp?.(page);
  await page.goto(`${quor.base}${path.slice(1)}?token=${quor.token}`);
  await page.locator('nav.dock').waitFor();
  return page;
}

async function activeEntries(page) {
  return page.locator('nav.dock a[aria-current="page"]').evaluateAll((links) =>
    links.map((link) => link.getAttribute('aria-label')),
  );
}

test('the dock: fourteen pages, a separator and Settings, each named and titled', async () => {
  const page = await open('/');
  const entries = await page.locator('nav.dock > *').evaluateAll((items) =>
    items.map((item) =>
      item.tagName === 'A'
        ? [item.getAttribute('aria-label'), item.getAttribute('href'), item.title]
        : ['separator'],
    ),
  );
  const expected = DOCK.map(([label, href]) => [label, href, label]);
  expected.splice(14, 0, ['separator']);
  assert.deepEqual(entries, expected);
  await page.close();
});

test('exactly the entry of the current path is active', async () => {
  const page = await open('/accounts');
  assert.deepEqual(await activeEntries(page), ['Accounts']);

  await page.getByRole('link', { name: 'Settings' }).click();
  await page.waitForURL(`${quor.base}settings`);
  assert.deepEqual(await activeEntries(page), ['Settings']);
  await page.close();

  for (const path of ['/accounts/3', '/legal/terms']) {
    const other = await open(path);
    await other.getByRole('heading', { level: 1 }).waitFor();
    assert.deepEqual(await activeEntries(other), [], path);
    await other.close();
  }
});

test('the glossary is offered on the dashboard only and lists the terms in order', async () => {
  for (const path of ['/accounts', '/legal/privacy', '/nowhere']) {
    const page = await open(path);
    await page.getByRole('heading', { level: 1 }).waitFor();
    assert.equal(await page.getByRole('button', { name: 'Financial terms glossary' }).count(), 0);
    assert.equal(await page.getByRole('button', { name: 'Notifications' }).count(), 1);
    await page.close();
  }

  const page = await open('/');
  const glossary = page.getByRole('button', { name: 'Financial terms glossary' });
  assert.equal(await glossary.getAttribute('title'), 'Financial terms glossary');
  await glossary.click();
  const panel = page.getByRole('dialog', { name: 'Financial Terms' });
  const terms = await panel.locator('dt').allTextContents();
  assert.equal(terms.length, 21);
  assert.deepEqual(terms.slice(0, 3), ['Income', 'Expense', 'Transfer']);
  assert.equal(terms[20], 'Installment / Contract Price');
  assert.equal(
    (await panel.locator('dl > div').first().textContent()).replace(/\s+/g, ' '),
    "Income - Money coming in - your salary, freelance pay, or anything else you're paid.",
  );
  assert.equal(
    await panel.locator('.popover-footnote').textContent(),
    'Tax-specific terms (PAYE brackets, rebates, medical credits) have their own glossary in Tools → Tax Estimator.',
  );

  await panel.getByRole('button', { name: 'Close' }).click();
  assert.equal(await panel.count(), 0);
  await page.close();
});

test('a click outside a popover only closes it; the two popovers exclude each other', async () => {
  const page = await open('/');
  const glossary = page.getByRole('dialog', { name: 'Financial Terms' });
  const notifications = page.getByRole('dialog', { name: 'Notifications' });

  await page.getByRole('button', { name: 'Financial terms glossary' }).click();
  await page.getByRole('link', { name: 'Transactions' }).click({ force: true });
  assert.equal(await glossary.count(), 0);
  assert.equal(new URL(page.url()).pathname, '/');

  await page.getByRole('button', { name: 'Financial terms glossary' }).click();
  await page.getByRole('button', { name: 'Notifications' }).click();
  assert.equal(await glossary.count(), 0);
  assert.equal(await notifications.count(), 1);
  assert.equal(
    await notifications.locator('.popover-empty').textContent(),
    'Nothing needs your attention right now.',
  );
  // No alerts yet: the bell carries no badge.
  assert.equal(await page.locator('.top-buttons .badge').count(), 0);

  await page.getByRole('button', { name: 'Financial terms glossary' }).click();
  assert.equal(await notifications.count(), 0);
  assert.equal(await glossary.count(), 1);

  await page.getByRole('button', { name: 'Close glossary' }).click();
  assert.equal(await glossary.count(), 0);
  await page.getByRole('link', { name: 'Transactions' }).click();
  await page.waitForURL(`${quor.base}transactions`);
  await page.close();
});

// The toast service is its own build entry so that this test raises toasts through the module
// the pages use.
function toastModulePath() {
  const binary = process.env.QUOR_BIN ?? resolve(import.meta.dirname, '../../build/src/host/quor');
  const entries = join(dirname(binary), '../../ui-dist/_app/immutable/entry');
  const file = readdirSync(entries).find((name) => /^toast-.*\.js$/.test(name));
  return `/_app/immutable/entry/${file}`;
}

test('toasts stack in order and each leaves on its own timer', async () => {
  const start = Date.parse('2026-08-28T09:00:00');
  const page = await open('/', (page) => page.clock.install({ time: start }));
  await page.clock.pauseAt(start + 10_000);
  await page.evaluate(async (path) => {
    const { showToast } = await import(path);
    showToast('Saved the budget');
    showToast('Could not save', 'error');
  }, toastModulePath());

  const staying = page.locator('.toast:not(.leaving)');
  const shown = () => staying.allTextContents();
  assert.deepEqual(await shown(), ['Saved the budget', 'Could not save']);
  const roles = await page.locator('.toast').evaluateAll((all) => all.map((toast) => toast.role));
  assert.deepEqual(roles, ['status', 'alert']);

  await page.clock.runFor(3199);
  assert.deepEqual(await shown(), ['Saved the budget', 'Could not save']);
  await page.clock.runFor(1);
  assert.deepEqual(await shown(), ['Could not save']);
  await page.clock.runFor(250);
  assert.equal(await page.locator('.toast').count(), 1);

  await page.clock.runFor(6500 - 3450 - 1);
  assert.deepEqual(await shown(), ['Could not save']);
  await page.clock.runFor(1);
  assert.deepEqual(await shown(), []);
  await page.clock.runFor(250);
  assert.equal(await page.locator('.toast').count(), 0);
  await page.close();
});

const LEGAL = [
  {
    path: '/legal/disclaimer',
    title: 'Disclaimer',
    sections: [
      ['1. QUOR is a planning tool, not advice', 2],
      ['2. South African tax tools', 3],
      ['3. Financial calculators', 2],
      ['4. No professional relationship', 1],
      ['5. Accuracy of your data', 1],
      ['6. No warranty of results', 1],
      ['7. Contact', 1],
    ],
  },
  {
    path: '/legal/privacy',
    title: 'Privacy Policy',
    sections: [
      ['1. Summary', 2],
      ['2. What QUOR stores', 2],
      ['3. Optional PIN lock', 1],
      ['4. What QUOR does NOT collect', 2],
      ['5. Exports, backups & OCR', 2],
      ['6. South Africa (POPIA)', 1],
      ['7. Data retention & deletion', 2],
      ['8. Children', 1],
      ['9. Changes to this policy', 1],
      ['10. Contact', 1],
    ],
  },
  {
    path: '/legal/terms',
    title: 'Terms of Service & EULA',
    sections: [
      ['1. The product', 2],
      ['2. License grant', 2],
      ['3. Your data & your ownership', 3],
      ['4. Prohibited uses', 1],
      ['5. Updates', 1],
      ['6. Refunds', 1],
      ['7. Disclaimer of warranties', 2],
      ['8. Limitation of liability', 1],
      ['9. Termination', 1],
      ['10. Contact', 1],
    ],
  },
];

test('the legal pages show their title, date, sections and closing line', async () => {
  for (const legal of LEGAL) {
    const page = await open(legal.path);
    const article = page.locator('article.legal-column');
    assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), legal.title);
    assert.equal(await article.locator('.section-label').textContent(), 'QUOR · Legal');
    const updated = await article.locator('.legal-updated').textContent();
    assert.equal(updated, 'Last updated: August 28, 2026');
    const sections = await article.locator('.legal-panel section').evaluateAll((all) =>
      all.map((section) => [
        section.querySelector('h2').textContent,
        section.querySelectorAll('p').length,
      ]),
    );
    assert.deepEqual(sections, legal.sections, legal.path);
    const year = new Date().getFullYear();
    assert.equal(await article.locator('.legal-closing').textContent(), `© ${year} QUOR`);
    assert.equal(await page.locator('.frame-footer').textContent(), `© ${year} QUOR`);
    const back = page.getByRole('link', { name: 'Back to Settings' });
    assert.equal(await back.getAttribute('href'), '/settings');
    await page.close();
  }
});

test('"Back to top" scrolls the legal page back to its top', async () => {
  const page = await open('/legal/privacy', (page) =>
    page.setViewportSize({ width: 1280, height: 600 }),
  );
  const scrollArea = page.locator('.legal-scroll');
  await page.getByRole('button', { name: 'Back to top' }).scrollIntoViewIfNeeded();
  assert.ok((await scrollArea.evaluate((area) => area.scrollTop)) > 0);
  await page.getByRole('button', { name: 'Back to top' }).click();
  await page.waitForFunction(() => document.querySelector('.legal-scroll').scrollTop === 0);
  await page.close();
});

test('a path without a page shows the error page inside the frame', async () => {
  for (const path of ['/no-such-page', '/accounts/3/more', '/legal/nothing']) {
    const page = await open(path);
    const heading = page.getByRole('heading', { level: 1 });
    await heading.waitFor();
    assert.equal(await heading.textContent(), '404', path);
    assert.equal(await page.locator('.error-page p').textContent(), 'Not Found', path);
    await page.close();
  }
});

test('a page whose module fails to load shows the error page with the reason', async () => {
  const page = await open('/', (page) =>
    page.route('**/_app/immutable/chunks/DisclaimerPage-*.js', (route) => route.abort()),
  );
  await page.getByRole('heading', { name: 'Cards' }).waitFor();
  await page.evaluate(() => {
    window.history.pushState(null, '', '/legal/disclaimer');
    window.dispatchEvent(new PopStateEvent('popstate'));
  });
  const heading = page.getByRole('heading', { level: 1 });
  await page.waitForFunction(() => document.querySelector('h1')?.textContent === '500');
  assert.match(await page.locator('.error-page p').textContent(), /DisclaimerPage/);
  assert.equal(await heading.count(), 1);
  await page.close();
});

// Dialogs are drawn outside the page that opens them, so no page's own styles reach them.
test('every dialog dims the page alike and the guide button is round, on two pages', async () => {
  for (const path of ['/', '/transactions']) {
    const page = await open(path);
    const guide = page.getByRole('button', { name: 'Guide', exact: true });
    assert.equal(await guide.evaluate((button) => getComputedStyle(button).borderRadius), '50%');
    await guide.click();
    const dim = page.getByRole('button', { name: 'Close guide' });
    assert.equal(
      await dim.evaluate((layer) => getComputedStyle(layer).backgroundColor),
      'rgba(0, 0, 0, 0.7)',
      path,
    );
    // Under the dim layer the wordmark's breath rests.
    await breathIs(page, 'resting');
    await page.close();
  }
});

// A new tab, a bookmark or a restart has no token: the pages say that they could not load
// instead of claiming there is nothing there.
test('a page opened without its token says it could not load its data', async () => {
  const cases = [
    ['transactions', 'Failed to load transactions: missing or wrong token'],
    ['accounts', 'Failed to load cards: missing or wrong token'],
    ['', 'Failed to load dashboard: missing or wrong token'],
  ];
  for (const [path, failure] of cases) {
    const page = await browser.newPage();
    await page.goto(`${quor.base}${path}`);
    const alert = page.locator('.load-failure');
    await alert.waitFor();
    assert.match(await alert.textContent(), new RegExp(`^${failure}`), path);
    assert.equal(await page.getByText('No transactions yet').count(), 0, path);
    if (path === 'accounts')
      assert.equal(await page.locator('.net-worth-figure').textContent(), '—');
    await page.close();
  }
});

const breathIs = (page, state) =>
  page.waitForFunction(
    (state) => document.querySelector('.wordmark-column').dataset.breath === state,
    state,
  );
const brightest = (page) =>
  page
    .locator('.wordmark-column span')
    .evaluateAll((letters) =>
      Math.max(...letters.map((letter) => Number(getComputedStyle(letter).opacity))),
    );

test('the wordmark breathes, rests a minute after the last input, holds still for reduced motion', async () => {
  const page = await open('/', (page) => page.clock.install());
  const wordmark = page.getByRole('img', { name: 'QUOR' });
  assert.deepEqual(await wordmark.locator('span').allTextContents(), ['Q', 'U', 'O', 'R']);
  await breathIs(page, 'breathing');
  await page.clock.runFor(800);
  assert.ok((await brightest(page)) > 0.4);
  // A minute without input, then the next input.
  await page.clock.runFor(61_000);
  await breathIs(page, 'resting');
  await page.mouse.move(200, 200);
  await page.clock.runFor(400);
  await breathIs(page, 'breathing');
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await breathIs(page, 'resting');
  assert.equal(await brightest(page), 0.7);
  await page.close();
});

test('every route has its own page shell that starts the program', async () => {
  const shells = [
    '',
    ...DOCK.slice(1).map(([, href]) => href.slice(1)),
    ...LEGAL.map((legal) => legal.path.slice(1)),
  ];
  const startScripts = new Set();
  for (const shell of shells) {
    const response = await fetch(`${quor.base}${shell ? `${shell}.html` : 'index.html'}`);
    assert.equal(response.status, 200, shell);
    const html = await response.text();
    assert.match(html, /<html lang="en">/, shell);
    assert.match(html, /<title>PloverBook<\/title>/, shell);
    assert.match(html, /<link rel="icon" href="\/favicon.png" \/>/, shell);
    startScripts.add(/<script type="module">([^<]*)<\/script>/.exec(html)[1]);
  }
  assert.equal(startScripts.size, 1);
  const icon = await fetch(`${quor.base}favicon.png`);
  assert.equal(icon.headers.get('content-type'), 'image/png');
});
