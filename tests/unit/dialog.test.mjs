// The pages' dialog and file helpers against a stand-in for the host: Vite loads the modules
// as the build would, and fetch answers as the host does (JSON, or the bytes of a file).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const ui = path.join(root, 'ui');
const { runnerImport } = await import(
  pathToFileURL(path.join(ui, 'node_modules/vite/dist/node/index.js')).href
);

// The bridge reads its token from the page's address when it is loaded.
const stored = new Map();
globalThis.window = { location: { search: '?token=t' } };
globalThis.sessionStorage = {
  getItem: (key) => stored.get(key) ?? null,
  setItem: (key, value) => stored.set(key, value),
};

const sent = [];
let reply = () => Response.json(null);
globalThis.fetch = async (url, init) => {
  const call = { command: decodeURIComponent(url.replace('/ipc/', '')), headers: init.headers };
  call.body = typeof init.body === 'string' ? JSON.parse(init.body) : init.body;
  sent.push(call);
  return reply(call);
};

const load = async (file) =>
  (await runnerImport(path.join(ui, file), { configFile: false, root: ui, logLevel: 'silent' }))
    .module;
const dialog = await load('api/dialog.ts');
const fs = await load('api/fs.ts');

test('ask sends a Yes/No box and is true only for Yes', async () => {
  for (const [answer, expected] of [['Yes', true], ['No', false], ['Cancel', false]]) {
    sent.length = 0;
    reply = () => Response.json(answer);
    const options = { title: 'Restore Backup', kind: 'warning' };
    assert.equal(await dialog.ask('Replace all data?', options), expected, answer);
    assert.deepEqual(sent[0].command, 'plugin:dialog|message');
    assert.deepEqual(sent[0].body, {
      message: 'Replace all data?',
      title: 'Restore Backup',
      kind: 'warning',
      buttons: 'YesNo',
    });
    assert.equal(sent[0].headers['X-Quor-Token'], 't');
  }
});

test('ask with custom labels is true only for the ok label', async () => {
  reply = () => Response.json('Delete');
  sent.length = 0;
  assert.equal(await dialog.ask('Delete it?', { okLabel: 'Delete' }), true);
  assert.deepEqual(sent[0].body.buttons, { OkCancelCustom: ['Delete', 'No'] });

  reply = () => Response.json('Cancel');
  sent.length = 0;
  assert.equal(await dialog.ask('Leave?', { cancelLabel: 'Stay' }), false);
  assert.deepEqual(sent[0].body.buttons, { OkCancelCustom: ['Yes', 'Stay'] });
});

test('text files are decoded as UTF-8 without their byte-order mark', async () => {
  const bytes = new Uint8Array([0xef, 0xbb, 0xbf, 0x52, 0xc3, 0xa9, 0xff]);
  reply = () => new Response(bytes, { headers: { 'Content-Type': 'application/octet-stream' } });
  assert.equal(await fs.readTextFile('/x.csv'), 'R\u00e9\ufffd');
});

test('writes send the bytes as the body and the encoded path as a header', async () => {
  reply = () => Response.json(null);
  sent.length = 0;
  await fs.writeTextFile('/home/u/März backup.quor', 'é');
  assert.equal(sent[0].command, 'plugin:fs|write_text_file');
  assert.equal(sent[0].headers['Content-Type'], 'application/octet-stream');
  assert.equal(sent[0].headers.path, '%2Fhome%2Fu%2FM%C3%A4rz%20backup.quor');
  assert.equal(sent[0].headers.options, undefined);
  assert.deepEqual([...sent[0].body], [0xc3, 0xa9]);
});
