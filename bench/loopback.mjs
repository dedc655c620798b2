// The loopback mode's own costs, on a generated ledger: one small command on a kept-alive
// connection (what Chromium does) against the same command on a fresh connection each time,
// the page's large answers asked as Chromium asks them (accepting compressed answers), and the
// program's resident size after 1 and after 20 whole-table answers.
//
// Usage: node bench/loopback.mjs <ledger.db> [quor binary]
import { copyFileSync, mkdirSync, readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { startQuor } from '../tests/e2e/harness.mjs';

const [ledger, binary] = process.argv.slice(2);
if (!ledger) {
  console.error('usage: node bench/loopback.mjs <ledger.db> [quor binary]');
  process.exit(2);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function call(quor, command, agent, headers = {}, body = '{}') {
  return new Promise((done, fail) => {
    const started = performance.now();
    const sent = request(
      `${quor.base}ipc/${encodeURIComponent(command)}`,
      {
        method: 'POST',
        agent,
        headers: { 'Content-Type': 'application/json', 'X-Quor-Token': quor.token, ...headers },
      },
      (answer) => {
        answer.resume();
        answer.on('end', () => done(performance.now() - started));
      },
    );
    sent.on('error', fail);
    sent.end(body);
  });
}

async function callCosts(quor, runs = 200) {
  const kept = new (await import('node:http')).Agent({ keepAlive: true, maxSockets: 1 });
  const keptAlive = [];
  const fresh = [];
  await call(quor, 'plugin:data|today_string', kept);
  for (let i = 0; i < runs; i += 1) {
    keptAlive.push(await call(quor, 'plugin:data|today_string', kept));
    fresh.push(await call(quor, 'plugin:data|today_string', false, { Connection: 'close' }));
  }
  kept.destroy();
  return { keptAlive: median(keptAlive), fresh: median(fresh) };
}

// Chromium sends this with every call; an answer the server compresses costs its encoder's time.
async function largeAnswers(quor, runs = 9) {
  const kept = new (await import('node:http')).Agent({ keepAlive: true, maxSockets: 1 });
  const accepts = { 'Accept-Encoding': 'gzip, deflate, br, zstd' };
  const answers = [
    ['plugin:data|register_page', '{"filter":{},"offset":0,"limit":50}'],
    ['plugin:dashboard|load_dashboard', '{}'],
  ];
  const costs = [];
  for (const [command, body] of answers) {
    const times = [];
    for (let i = 0; i < runs; i += 1) times.push(await call(quor, command, kept, accepts, body));
    costs.push([command, median(times)]);
  }
  kept.destroy();
  return costs;
}

const residentMb = (pid) =>
  Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;

// Read a second after the answer has arrived: the server lets go of the answer's text only
// once it has finished with the connection.
async function residentAfterWholeTables(quor) {
  const sizes = [];
  for (let i = 1; i <= 20; i += 1) {
    await call(quor, 'plugin:data|list_transactions', false);
    if (i !== 1 && i !== 20) continue;
    await new Promise((settled) => setTimeout(settled, 1000));
    sizes.push(residentMb(quor.pid));
  }
  return sizes;
}

const quor = await startQuor({
  binary,
  prepare: (dataHome) => {
    mkdirSync(join(dataHome, 'com.quor.desktop'));
    copyFileSync(ledger, join(dataHome, 'com.quor.desktop', 'ploverbook.db'));
  },
});
try {
  await call(quor, 'plugin:data|list_accounts', false);  // waits for the database to open
  const costs = await callCosts(quor);
  const large = await largeAnswers(quor);
  const [first, twentieth] = await residentAfterWholeTables(quor);
  console.log(`| command on a kept-alive connection | ${costs.keptAlive.toFixed(2)} ms |`);
  console.log(`| command on a fresh connection | ${costs.fresh.toFixed(2)} ms |`);
  for (const [command, time] of large)
    console.log(`| \`${command}\`, accepting compressed answers | ${time.toFixed(2)} ms |`);
  console.log(`| resident size after 1 whole-table answer | ${first.toFixed(0)} MB |`);
  console.log(`| resident size after 20 whole-table answers | ${twentieth.toFixed(0)} MB |`);
} finally {
  await quor.stop();
}
