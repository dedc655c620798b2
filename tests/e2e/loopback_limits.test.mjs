// The loopback server against peers that are not the page: bodies it must not read, requests
// that never finish, arguments nested too deep, and what it sends back.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { connect } from 'node:net';
import { after, before, test } from 'node:test';
import { startQuor } from './harness.mjs';

let quor;
before(async () => {
  quor = await startQuor();
});
after(async () => {
  await quor.stop();
});

// The most memory the program has held at any one time.
const peakResidentMb = () =>
  Number(/VmHWM:\s+(\d+)/.exec(readFileSync(`/proc/${quor.pid}/status`, 'utf8'))[1]) / 1024;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A raw connection that sends `head`, then whatever `feed` writes; answers what came back and
// whether the server closed the connection.
function rawRequest(head, feed = () => {}) {
  return new Promise((done) => {
    const socket = connect(quor.port, '127.0.0.1');
    let answer = '';
    socket.on('data', (chunk) => {
      answer += chunk.toString('latin1');
      // A browser, too, stops sending a body once the answer has come.
      socket.end();
    });
    socket.on('error', () => {});
    socket.on('close', () => done({ answer, closed: true }));
    socket.on('connect', () => {
      socket.write(head);
      feed(socket);
    });
  });
}

test('a call without its token is refused before its body is read', async () => {
  const before = peakResidentMb();
  const started = performance.now();
  const { answer } = await rawRequest(
    `POST /ipc/plugin%3Adata%7Ctoday_string HTTP/1.1\r\nHost: 127.0.0.1:${quor.port}\r\n` +
      'Content-Type: text/plain\r\nContent-Length: 1500000000\r\n\r\n',
    (socket) => {
      const block = Buffer.alloc(1024 * 1024, 0x61);
      // Keeps sending until the server closes the connection.
      const send = () => {
        while (!socket.destroyed && socket.write(block));
        if (!socket.destroyed) socket.once('drain', send);
      };
      send();
    },
  );
  assert.match(answer, /^HTTP\/1\.1 403/);
  assert.match(answer, /missing or wrong token/);
  assert.ok(performance.now() - started < 5000);
  assert.ok(peakResidentMb() - before < 50, `grew ${peakResidentMb() - before} MB`);
});

test('a call larger than 64 MB is refused with 413, unread', async () => {
  const { answer, closed } = await rawRequest(
    `POST /ipc/plugin%3Adata%7Ctoday_string HTTP/1.1\r\nHost: 127.0.0.1:${quor.port}\r\n` +
      `X-Quor-Token: ${quor.token}\r\nContent-Type: application/json\r\n` +
      `Content-Length: ${64 * 1024 * 1024 + 1}\r\n\r\n{`,
  );
  assert.match(answer, /^HTTP\/1\.1 413/);
  assert.match(answer, /a call may carry at most 64 MB/);
  assert.ok(closed);
});

test('while 100 connections trickle their headers, calls answer at once', async () => {
  const sockets = [];
  const trickle = setInterval(() => {
    for (const socket of sockets) socket.write(`X-Slow-${sockets.length}: x\r\n`);
  }, 1000);
  const cut = [];
  for (let i = 0; i < 100; i += 1) {
    const socket = connect(quor.port, '127.0.0.1');
    socket.on('error', () => {});
    const opened = performance.now();
    socket.on('end', () => cut.push(performance.now() - opened));
    socket.resume();
    socket.write('POST /ipc/plugin%3Adata%7Ctoday_string HTTP/1.1\r\n');
    sockets.push(socket);
  }
  try {
    await sleep(2500);
    for (let i = 0; i < 3; i += 1) {
      const started = performance.now();
      const { status } = await quor.call('plugin:data|today_string');
      assert.equal(status, 200);
      assert.ok(performance.now() - started < 1000, `answered after ${performance.now() - started} ms`);
    }
    // Headers that do not arrive whole within a few seconds end their connection.
    await sleep(6000);
    assert.equal(cut.length, 100);
    assert.ok(Math.max(...cut) < 8000, `cut after ${cut.map(Math.round)} ms`);
  } finally {
    clearInterval(trickle);
    for (const socket of sockets) socket.destroy();
  }
});

test('arguments nested past the bound are refused and the server goes on', async () => {
  const nested = (levels) => `{"x":${'['.repeat(levels - 1)}${']'.repeat(levels - 1)}}`;
  const call = (body) =>
    fetch(`${quor.base}ipc/${encodeURIComponent('plugin:tools|compare_items')}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Quor-Token': quor.token },
      body,
    });
  for (const levels of [257, 100000]) {
    const refused = await call(nested(levels));
    assert.equal(refused.status, 400);
    assert.equal(
      await refused.text(),
      'invalid args `body` for command `plugin:tools|compare_items`: nested deeper than 256 levels',
    );
  }
  const atBound = await call(nested(256));
  assert.doesNotMatch(await atBound.text(), /nested deeper/);
  assert.equal((await quor.call('plugin:data|today_string')).status, 200);
});

test('answers are sent plain even to a browser that accepts Brotli', async () => {
  for (const [path, init] of [
    ['', {}],
    [
      `ipc/${encodeURIComponent('plugin:data|list_accounts')}`,
      { method: 'POST', headers: { 'X-Quor-Token': quor.token }, body: '{}' },
    ],
  ]) {
    const { answer } = await rawRequest(
      `${init.method ?? 'GET'} /${path} HTTP/1.1\r\nHost: 127.0.0.1:${quor.port}\r\n` +
        'Accept-Encoding: gzip, deflate, br, zstd\r\nConnection: close\r\n' +
        (init.headers ? `X-Quor-Token: ${quor.token}\r\n` : '') +
        (init.body ? `Content-Length: ${init.body.length}\r\n\r\n${init.body}` : '\r\n'),
    );
    assert.match(answer, /^HTTP\/1\.1 200/);
    assert.doesNotMatch(answer, /content-encoding/i);
  }
});
