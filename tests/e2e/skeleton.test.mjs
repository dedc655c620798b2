import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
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

// The first page is the dashboard, which shows the seeded card once its own calls, carrying
// the token, have been answered.
function seededCard(page) {
  return page.locator('.strip-card', { hasText: 'Main Account' });
}

test('the first page reaches the host with its token and is answered', async () => {
  const page = await browser.newPage();
  await page.goto(quor.url);
  await seededCard(page).waitFor();
  const version = await page.evaluate(async () => {
    const response = await fetch(`/ipc/${encodeURIComponent('plugin:app|version')}`, {
      method: 'POST',
      headers: { 'X-Quor-Token': sessionStorage.getItem('quor.token') },
      body: '{}',
    });
    return response.json();
  });
  assert.equal(version, '0.1.0');
  assert.ok(existsSync(join(quor.dataHome, 'com.quor.desktop', 'ploverbook.db')));
  await page.close();
});

test('an inline script without a listed hash does not run', async () => {
  const page = await browser.newPage();
  const violations = [];
  page.on('console', (message) => violations.push(message.text()));
  await page.goto(quor.url);
  await seededCard(page).waitFor();
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.injected = true;';
    document.body.append(script);
  });
  assert.equal(await page.evaluate(() => window.injected), undefined);
  assert.ok(violations.some((text) => text.includes('Content Security Policy')));
  await page.close();
});

test('pages keep the token across client-side navigation', async () => {
  const page = await browser.newPage();
  await page.goto(`${quor.url}`);
  await seededCard(page).waitFor();
  // The address no longer carries the token; the page finds it kept for the session.
  await page.goto(quor.base);
  await seededCard(page).waitFor();
  await page.close();
});

test('the host refuses calls without the token, from foreign origins and ungranted', async () => {
  const version = `${quor.base}ipc/${encodeURIComponent('plugin:app|version')}`;
  const noToken = await fetch(version, { method: 'POST', body: '{}' });
  assert.equal(noToken.status, 403);

  const foreign = await quor.call('plugin:app|version', {}, { Origin: 'http://evil.example' });
  assert.equal(foreign.status, 403);

  // A token of another length, or the right length with one character changed.
  for (const wrong of [quor.token.slice(1), `${quor.token.slice(0, -1)}x`]) {
    const answer = await quor.call('plugin:app|version', {}, { 'X-Quor-Token': wrong });
    assert.equal(answer.status, 403);
  }

  // A page reached under another host name (DNS rebinding) gets neither pages nor commands.
  for (const method of ['GET', 'POST']) {
    const status = await new Promise((done, fail) => {
      const path = method === 'GET' ? '/' : '/ipc/plugin%3Aapp%7Cversion';
      const headers = { Host: `rebound.example:${quor.port}`, 'X-Quor-Token': quor.token };
      request({ host: '127.0.0.1', port: quor.port, method, path, headers }, (answer) => {
        answer.resume();
        done(answer.statusCode);
      })
        .on('error', fail)
        .end('{}');
    });
    assert.equal(status, 403, method);
  }

  const exit = await quor.call('plugin:process|exit');
  assert.deepEqual(exit, { status: 400, body: 'Command plugin:process|exit not allowed by ACL' });

  assert.deepEqual(await quor.call('plugin:app|version'), { status: 200, body: '0.1.0' });
});

test('every path is answered by the lookup rules with the policy header', async () => {
  for (const path of ['', 'accounts/7', '%61ccounts', 'index.html?x=1']) {
    const response = await fetch(`${quor.base}${path}`);
    assert.equal(response.status, 200, path);
    assert.match(response.headers.get('content-security-policy') ?? '', /script-src 'self'/, path);
    assert.match(await response.text(), /<div id="app">/, path);
  }
  // A path is decoded once: an encoded "%" stays a "%", so this names no file.
  assert.equal((await fetch(`${quor.base}favicon%2Epng`)).headers.get('content-type'), 'image/png');
  const twice = await fetch(`${quor.base}favicon%252Epng`);
  assert.match(twice.headers.get('content-type'), /^text\/html/);
  const version = await fetch(`${quor.base}_app/version.json`);
  assert.equal(version.headers.get('content-security-policy'), null);
  assert.deepEqual(await version.json(), { version: '0.1.0' });
});
