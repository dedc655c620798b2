// The file, dialog, path and window commands in the loopback mode, with the dialogs answered
// from the test queue (--test-hooks) and the calls made from the page's own origin.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, startQuor } from './harness.mjs';

const TRAVERSAL = 'cannot traverse directory, rewrite the path without the use of `../`';

let quor;
let browser;
let page;

before(async () => {
  quor = await startQuor({ args: ['--test-hooks'] });
  browser = await launchBrowser();
  page = await browser.newPage();
  await page.goto(quor.url);
});

after(async () => {
  await browser?.close();
  assert.equal(await quor?.stop(), 0);
});

// A call as the pages make it: JSON arguments by default; a write passes its path header and
// its body (bytes, or the JSON text of a byte array) itself.
function call(command, args = {}, write = null) {
  return page.evaluate(
    async ({ command, args, write, token }) => {
      const headers = { 'X-Quor-Token': token, 'Content-Type': 'application/json' };
      let body = JSON.stringify(args);
      if (write) {
        headers.path = write.path;
        if (write.bytes) headers['Content-Type'] = 'application/octet-stream';
        body = write.bytes ? new Uint8Array(write.bytes) : write.json;
      }
      const response = await fetch(`/ipc/${encodeURIComponent(command)}`, {
        method: 'POST',
        headers,
        body,
      });
      const { status } = response;
      const type = response.headers.get('Content-Type') ?? '';
      if (type.startsWith('application/json')) return { status, body: await response.json() };
      if (type.startsWith('application/octet-stream'))
        return { status, bytes: [...new Uint8Array(await response.arrayBuffer())] };
      return { status, body: await response.text() };
    },
    { command, args, write, token: quor.token },
  );
}

const write = (path, text) =>
  call('plugin:fs|write_text_file', null, {
    path: encodeURIComponent(path),
    bytes: [...Buffer.from(text)],
  });
const read = (path) => call('plugin:fs|read_file', { path });
const queue = (dialog, answer) => call('plugin:test|queue_dialog_answer', { dialog, answer });
const ok = (body) => ({ status: 200, body });
const refused = (body) => ({ status: 400, body });
const forbidden = (path) => refused(`forbidden path: ${path}`);

test('a file outside the scope is refused until the user picks that very file', async () => {
  const folder = join(quor.dataHome, 'Downloads');
  mkdirSync(folder);
  const statement = join(folder, 'statement.csv');
  const other = join(folder, 'other.csv');
  writeFileSync(statement, 'date,amount\n2025-03-01,-80.00\n');
  writeFileSync(other, 'x');

  assert.deepEqual(await read(statement), forbidden(statement));
  assert.deepEqual(await queue('open', statement), ok(null));
  const filters = [{ name: 'CSV', extensions: ['csv'] }];
  assert.deepEqual(await call('plugin:dialog|open', { options: { filters } }), ok(statement));

  const text = await call('plugin:fs|read_text_file', { path: statement });
  assert.equal(text.status, 200);
  assert.equal(Buffer.from(text.bytes).toString(), 'date,amount\n2025-03-01,-80.00\n');
  assert.deepEqual(await read(other), forbidden(other));
});

test('a picked folder opens its direct contents, its subfolders only when recursive', async () => {
  const folder = join(quor.dataHome, 'Statements');
  mkdirSync(join(folder, '2024'), { recursive: true });
  writeFileSync(join(folder, 'march.csv'), 'm');
  const nested = join(folder, '2024', 'june.csv');
  writeFileSync(nested, 'j');

  await queue('open', folder);
  assert.deepEqual(await call('plugin:dialog|open', { options: { directory: true } }), ok(folder));
  assert.equal((await read(join(folder, 'march.csv'))).status, 200);
  assert.deepEqual(await read(nested), forbidden(nested));

  await queue('open', [folder]);
  const options = { directory: true, recursive: true, multiple: true };
  assert.deepEqual(await call('plugin:dialog|open', { options }), ok([folder]));
  assert.deepEqual((await read(nested)).bytes, [...Buffer.from('j')]);
});

test('a path with ".." is refused with the traversal text', async () => {
  const app = join(quor.dataHome, 'com.quor.desktop');
  const refusal = refused(
    `invalid args \`path\` for command \`plugin:fs|read_file\`: ${TRAVERSAL}`,
  );
  // Folded, this path would stay in the application-data folder; it is refused all the same.
  assert.deepEqual(await read(`${app}/documents/../x`), refusal);
  assert.deepEqual(await read(`file://${app}/../Downloads/statement.csv`), refusal);
  assert.deepEqual(await write(`${app}/../x`, 'x'), refused(TRAVERSAL));
});

test('the documents folder: resolve, join, create twice, write, stat, remove', async () => {
  const appData = await call('plugin:path|resolve_directory', { directory: 14 });
  assert.deepEqual(appData, ok(join(quor.dataHome, 'com.quor.desktop')));
  const documents = await call('plugin:path|join', { paths: [appData.body, 'documents'] });
  assert.deepEqual(documents, ok(`${appData.body}/documents`));
  assert.deepEqual(await call('plugin:fs|exists', { path: documents.body }), ok(false));
  const recursive = { path: documents.body, options: { recursive: true } };
  assert.deepEqual(await call('plugin:fs|mkdir', recursive), ok(null));
  assert.deepEqual(await call('plugin:fs|mkdir', recursive), ok(null));
  assert.deepEqual(await call('plugin:fs|exists', { path: documents.body }), ok(true));

  // The bytes may come as a JSON array of byte values too.
  const receipt = `${documents.body}/1-receipt.pdf`;
  const json = JSON.stringify([...Buffer.from('%PDF')]);
  const header = encodeURIComponent(receipt);
  assert.deepEqual(await call('plugin:fs|write_file', null, { path: header, json }), ok(null));
  assert.equal(readFileSync(receipt, 'latin1'), '%PDF');
  assert.equal((await call('plugin:fs|stat', { path: receipt })).body.size, 4);
  assert.deepEqual(await call('plugin:fs|remove', { path: receipt }), ok(null));
  assert.deepEqual(await call('plugin:fs|exists', { path: receipt }), ok(false));
});

test('a backup saved under a bare name gets its extension; a failed write keeps it', async () => {
  const folder = join(quor.dataHome, 'Backups');
  mkdirSync(folder);
  assert.deepEqual(await queue('save', join(folder, 'march')), ok(null));
  const filters = [{ name: 'QUOR Backup', extensions: ['quor'] }];
  const saved = await call('plugin:dialog|save', { options: { filters } });
  assert.deepEqual(saved, ok(join(folder, 'march.quor')));

  const old = JSON.stringify({ version: 1, tables: {} });
  assert.deepEqual(await write(saved.body, old), ok(null));
  assert.equal(readFileSync(saved.body, 'utf8'), old);

  // A file-size limit on the running program makes the next write fail part-way, as a full
  // disk would; the old backup must come through byte for byte.
  execFileSync('prlimit', ['--pid', String(quor.pid), '--fsize=16384:']);
  try {
    assert.deepEqual(
      await write(saved.body, 'x'.repeat(256 * 1024)),
      refused(`failed to write bytes to file at path: ${saved.body} with error: File too large`),
    );
  } finally {
    execFileSync('prlimit', ['--pid', String(quor.pid), '--fsize=unlimited:']);
  }
  assert.equal(readFileSync(saved.body, 'utf8'), old);
  assert.deepEqual(readdirSync(folder), ['march.quor']);
  assert.deepEqual(await write(saved.body, 'new'), ok(null));
  assert.equal(readFileSync(saved.body, 'utf8'), 'new');
});

test('message boxes answer the pressed button, and Esc answers Cancel', async () => {
  const args = {
    message: 'Replace all data?',
    title: 'Restore Backup',
    kind: 'warning',
    buttons: 'YesNo',
  };
  await queue('message', 'No');
  await queue('message', null);
  assert.deepEqual(await call('plugin:dialog|message', args), ok('No'));
  assert.deepEqual(await call('plugin:dialog|message', args), ok('Cancel'));

  // The page's alert goes to a message box without waiting for it.
  await queue('message', 'Ok');
  const shown = page.waitForResponse((response) => response.url().includes('dialog%7Cmessage'));
  await page.evaluate(() => alert('Saved'));
  assert.equal(await (await shown).json(), 'Ok');
  assert.deepEqual(
    await call('plugin:dialog|message', args),
    refused('no answer is queued for this message dialog'),
  );
});

test('the window: full screen of "main" only, and no other setter', async () => {
  const main = { label: 'main' };
  assert.deepEqual(await call('plugin:window|is_fullscreen', main), ok(false));
  assert.deepEqual(await call('plugin:window|set_fullscreen', { ...main, value: true }), ok(null));
  assert.deepEqual(await call('plugin:window|is_fullscreen', main), ok(true));
  assert.deepEqual(
    await call('plugin:window|is_fullscreen', { label: 'settings' }),
    refused('window not found'),
  );
  assert.deepEqual(
    await call('plugin:window|set_title', { ...main, value: 'x' }),
    refused('Command plugin:window|set_title not allowed by ACL'),
  );
});

test('--test-hooks without QUOR_TEST_HOOKS=1 beside it is refused', async () => {
  for (const value of ['', '0', 'yes']) {
    await assert.rejects(
      startQuor({ args: ['--test-hooks'], env: { QUOR_TEST_HOOKS: value } }),
      /quor exited with 2 before listening/,
    );
  }
});

test('without --test-hooks the loopback mode has no dialogs and no queue', async () => {
  const plain = await startQuor({ testHooks: false });
  try {
    const open = await plain.call('plugin:dialog|open', {});
    assert.equal(open.status, 400);
    assert.match(open.body, /^The loopback mode has no dialogs/);
    assert.deepEqual(
      await plain.call('plugin:test|queue_dialog_answer', { dialog: 'open', answer: '/etc/hosts' }),
      refused('Command plugin:test|queue_dialog_answer not allowed by ACL'),
    );
    assert.deepEqual(
      await plain.call('plugin:fs|read_file', { path: '/etc/hosts' }),
      forbidden('/etc/hosts'),
    );
  } finally {
    assert.equal(await plain.stop(), 0);
  }
});
