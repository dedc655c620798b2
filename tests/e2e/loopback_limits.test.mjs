// The loopback server against peers that are not the page: bodies it must not read, requests
// that never finish, connections that hold their place and send nothing, requests sent without
// waiting for the answers, arguments nested too deep, and what it sends back.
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
// whether the server closed the connection. Like a browser, it stops sending once an answer
// has come, unless it waits for more than one.
function rawRequest(head, feed = () => {}, { oneAnswer = true } = {}) {
  return new Promise((done) => {
    const socket = connect(quor.port, '127.0.0.1');
    let answer = '';
    socket.on('data', (chunk) => {
      answer += chunk.toString('latin1');
      if (oneAnswer) socket.end();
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

// Sends `head`, then a 64 KB block every 50 ms for as long as the connection lasts, reading
// what comes back but never closing its own side: a peer that ignores the answer.
function stubbornUpload(head) {
  return new Promise((done) => {
    const socket = connect({ port: quor.port, host: '127.0.0.1', allowHalfOpen: true });
    const block = Buffer.alloc(64 * 1024, 0x61);
    const started = performance.now();
    let answer = '';
    let sent = 0;
    let pace;
    socket.on('connect', () => {
      socket.write(head);
      pace = setInterval(() => {
        if (socket.writable) sent += socket.write(block) ? block.length : 0;
      }, 50);
    });
    socket.on('data', (chunk) => {
      answer += chunk.toString('latin1');
    });
    socket.on('error', () => {});
    socket.on('close', () => {
      clearInterval(pace);
      done({ answer, sent, ms: performance.now() - started });
    });
  });
}

test('requests that are not the pages\' own are refused from their head, their bodies unread', async () => {
  const call = '/ipc/plugin%3Adata%7Ctoday_string';
  const host = `Host: 127.0.0.1:${quor.port}`;
  const token = `X-Quor-Token: ${quor.token}`;
  // 50 MB, under the bound: each is refused for what it is, not for its size.
  const length = 'Content-Length: 50000000';
  const cases = [
    ['POST /ipc/', [host, token, length], 404, 'not found'],
    ['POST /upload', [host, token, length, 'Origin: http://evil.example'], 404, 'not found'],
    ['POST /', [host, length], 404, 'not found'],
    [`PUT ${call}`, [host, token, length], 405, 'method not allowed'],
    [`DELETE ${call}`, [host, token, length], 405, 'method not allowed'],
    [`POST ${call}`, [host, length], 403, 'missing or wrong token'],
    [`POST ${call}`, [host, token, length, 'Origin: http://evil.example'], 403, 'foreign origin refused'],
    [`POST ${call}`, [`Host: rebound.example:${quor.port}`, token, length], 403, 'foreign host refused'],
    [`GET /`, [`Host: rebound.example:${quor.port}`, length], 403, 'foreign host refused'],
    [`POST ${call}`, [host, token, 'Transfer-Encoding: chunked'], 411, 'a call needs a Content-Length'],
    [`POST ${call}`, [host, token, `Content-Length: ${64 * 1024 * 1024 + 1}`], 413, 'at most 64 MB'],
    // A peer that waits for "100 Continue" before its body hears the refusal instead.
    [`POST ${call}`, [host, length, 'Expect: 100-continue'], 403, 'missing or wrong token'],
  ];
  const before = peakResidentMb();
  const outcomes = await Promise.all(
    cases.map(([line, headers]) =>
      stubbornUpload(`${line} HTTP/1.1\r\n${headers.join('\r\n')}\r\n\r\n`),
    ),
  );
  cases.forEach(([line, headers, status, words], i) => {
    const { answer, sent, ms } = outcomes[i];
    const what = `${line} ${headers.slice(1).join(', ')}`;
    assert.match(answer, new RegExp(`^HTTP/1\\.1 ${status} `), what);
    assert.ok(answer.includes(words), `${what}: ${answer}`);
    assert.match(answer, /\r\nConnection: close\r\n/, what);
    assert.doesNotMatch(answer, /100 Continue/, what);
    // Sending the body at this pace would take a minute.
    assert.ok(ms < 4000 && sent < 8 * 1024 * 1024, `${what}: closed after ${ms} ms, ${sent} bytes`);
  });
  assert.ok(peakResidentMb() - before < 50, `grew ${peakResidentMb() - before} MB`);
  assert.equal((await quor.call('plugin:data|today_string')).status, 200);
});

// The answers on one connection, each framed by its Content-Length.
function answersIn(text) {
  const answers = [];
  let rest = text;
  while (rest.length > 0) {
    const headEnd = rest.indexOf('\r\n\r\n');
    if (headEnd < 0) break;
    const head = rest.slice(0, headEnd);
    const length = Number(/\r\ncontent-length: (\d+)/i.exec(head)?.[1] ?? rest.length);
    const body = rest.slice(headEnd + 4, headEnd + 4 + length);
    answers.push({ status: Number(head.split(' ')[1]), closes: /\r\nConnection: close/i.test(head), body });
    rest = rest.slice(headEnd + 4 + length);
  }
  return answers;
}

test('requests sent in one write are answered in order; a refusal among them ends the connection', async () => {
  const host = `Host: 127.0.0.1:${quor.port}\r\n`;
  const call = (command, { token = quor.token, last = '' } = {}) =>
    `POST /ipc/${encodeURIComponent(command)} HTTP/1.1\r\n${host}X-Quor-Token: ${token}\r\n` +
    `${last}Content-Type: application/json\r\nContent-Length: 2\r\n\r\n{}`;
  const version = `GET /_app/version.json HTTP/1.1\r\n${host}\r\n`;
  const pipelines = [
    [
      [version, call('plugin:app|version'), call('plugin:app|name', { last: 'Connection: close\r\n' })],
      [[200, '{"version":"0.1.0"}'], [200, '"0.1.0"'], [200, '"QUOR"']],
    ],
    [
      [call('plugin:app|version'), call('plugin:app|version', { token: 'wrong' }), version],
      [[200, '"0.1.0"'], [403, 'missing or wrong token: open the address quor --serve printed, with its ?token=']],
    ],
  ];
  for (const [requests, expected] of pipelines) {
    const started = performance.now();
    const { answer } = await rawRequest(requests.join(''), () => {}, { oneAnswer: false });
    const answers = answersIn(answer);
    assert.deepEqual(answers.map(({ status, body }) => [status, body]), expected);
    assert.ok(answers.at(-1).closes);
    // Not after the 5 s a connection may stay idle: the last answer ends it.
    assert.ok(performance.now() - started < 2000, `closed after ${performance.now() - started} ms`);
  }
});

test('while 700 peers hold connections and send nothing, the page\'s calls are answered', async () => {
  const peers = new Set();
  let closing = false;
  let cut = 0;
  const hold = () => {
    const socket = connect(quor.port, '127.0.0.1');
    socket.on('error', () => {});
    socket.on('close', () => {
      peers.delete(socket);
      if (closing) return;
      cut += 1;
      hold();
    });
    peers.add(socket);
  };
  for (let i = 0; i < 700; i += 1) hold();
  try {
    await sleep(1000);
    for (let i = 0; i < 20; i += 1) {
      const started = performance.now();
      const { status } = await quor.call('plugin:data|today_string');
      assert.equal(status, 200);
      assert.ok(performance.now() - started < 1000, `answered after ${performance.now() - started} ms`);
      await sleep(100);
    }
    // The server had more peers than places and gave the longest idle ones' places away.
    assert.ok(cut > 0);
  } finally {
    closing = true;
    for (const socket of peers) socket.destroy();
  }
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
