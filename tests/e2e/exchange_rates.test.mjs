// The exchange-rate client through the loopback mode, asking a stub service on the loopback
// address instead of the public one (the --test-hooks mode takes QUOR_RATES_SERVICE).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { startQuor } from './harness.mjs';

const USD_RATES = { USD: 1, ZAR: 18.5, EUR: 0.92 };

let stub;
let requests = [];
let quor;

// Answers USD only; every other base gets 404, so the start-up refresh of the home currency
// (ZAR) leaves no rates behind.
async function startStub() {
  const server = createServer((request, response) => {
    requests.push(request.url);
    if (request.url !== '/v4/latest/USD') {
      response.writeHead(404, { 'Content-Type': 'application/json' });
      response.end('{"result":"error"}');
      return;
    }
    response.writeHead(200, { 'Content-Type': 'application/json' });
    response.end(JSON.stringify({ result: 'success', date: '2025-03-01', rates: USD_RATES }));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return server;
}

before(async () => {
  stub = await startStub();
  quor = await startQuor({
    args: ['--test-hooks'],
    env: { QUOR_RATES_SERVICE: `http://127.0.0.1:${stub.address().port}` },
  });
});

after(async () => {
  if (stub.listening) await new Promise((done) => stub.close(done));
  assert.equal(await quor?.stop(), 0);
});

test('without saved rates and offline, a conversion tells how to get rates', async () => {
  await quor.call('plugin:finance|rates_network_changed', { online: false });
  const answer = await quor.call('plugin:finance|convert_amount', { amount: 5, from: 'EUR', to: 'GBP' });
  const offline = await quor.call('plugin:finance|offline_rates_message');
  assert.deepEqual(answer, { status: 400, body: offline.body });
  await quor.call('plugin:finance|rates_network_changed', { online: true });
});

test('USD to ZAR answers the service\'s rate and saves the snapshot', async () => {
  const answer = await quor.call('plugin:finance|convert_amount', { amount: 10, from: 'USD', to: 'ZAR' });
  assert.equal(answer.status, 200);
  assert.equal(answer.body.rate, 18.5);
  assert.equal(answer.body.converted, 185);
  assert.equal(answer.body.source, 'live');
  assert.match(answer.body.fetchedAt, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  assert.ok(requests.includes('/v4/latest/USD'));

  const saved = await quor.call('plugin:finance|read_rates_cache');
  assert.deepEqual(saved.body, {
    base: 'USD',
    rates: USD_RATES,
    fetchedAt: answer.body.fetchedAt,
    asOf: '2025-03-01',
  });
});

test('with the service gone, the saved rates still convert', async () => {
  await new Promise((done) => stub.close(done));
  const back = await quor.call('plugin:finance|fetch_rate', { from: 'ZAR', to: 'USD' });
  assert.deepEqual(back, { status: 200, body: 1 / 18.5 });

  const forced = await quor.call('plugin:finance|get_rates_snapshot', { base: 'USD', force: true });
  assert.equal(forced.status, 200);
  assert.equal(forced.body.source, 'cache');
  assert.equal(forced.body.snapshot.rates.ZAR, 18.5);
});
