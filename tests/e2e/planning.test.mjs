// Planning records, the activity feed and the reference lists over the loopback mode.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startQuor } from './harness.mjs';

let quor;

before(async () => {
  quor = await startQuor();
});

after(async () => {
  assert.equal(await quor?.stop(), 0);
});

async function ok(command, args = {}) {
  const answer = await quor.call(`plugin:${command}`, args);
  assert.equal(answer.status, 200, `${command}: ${JSON.stringify(answer.body)}`);
  return answer.body;
}

async function sql(query, values = []) {
  const db = await ok('sql|load', { db: 'sqlite:ploverbook.db' });
  return ok('sql|execute', { db, query, values });
}

test('the second budget for the same category is refused with its message', async () => {
  const groceries = { category: 'Groceries', monthlyLimit: 3000 };
  assert.equal((await ok('data|create_budget', groceries)).rowsAffected, 1);
  const again = await quor.call('plugin:data|create_budget', groceries);
  assert.equal(again.status, 400);
  assert.equal(again.body, 'A budget for "Groceries" already exists.');
  const budgets = await ok('data|list_budgets');
  assert.deepEqual(
    budgets.map((b) => [b.category, b.account_id, b.pinned]),
    [['Groceries', null, false]],
  );
});

test('descriptions are classified by the core', async () => {
  assert.equal(await ok('data|suggest_category', { description: 'Uber Eats order' }), 'Food');
  assert.equal(await ok('data|suggest_category', { description: 'Taxi to airport' }), 'Transport');
  assert.deepEqual(await ok('data|detect_atm_or_fee', { description: 'Physio treatment' }), {
    isAtm: false,
    isFee: false,
  });
  const categories = await ok('data|merge_categories', { listA: ['Pets'] });
  assert.equal(categories.length, 21);
  assert.equal(categories.at(-1), 'Pets');
});

test('the activity feed shows a transfer between two cards', async () => {
  const a = (await sql("INSERT INTO accounts (name) VALUES ('A')")).at(1);
  const b = (await sql("INSERT INTO accounts (name) VALUES ('B')")).at(1);
  const leg = `INSERT INTO transactions (date, description, amount, type, category, account_id,
               transfer_pair_id) VALUES ('2025-03-02', 'Transfer', ?, 'transfer', 'Transfer', ?,
               'e2e-pair')`;
  await sql(leg, [-150, a]);
  await sql(leg, [150, b]);
  const feed = await ok('data|build_activity_feed');
  const transfer = feed.find((item) => item.id === 'e2e-pair');
  assert.ok(transfer, JSON.stringify(feed));
  assert.equal(transfer.type, 'transfer');
  assert.equal(transfer.description, 'Transfer: A \u2192 B');
  assert.equal(transfer.date, '2025-03-02');
  assert.equal(transfer.icon, 'arrows');
  assert.match(transfer.details, /^-R.*150.* \/ \+R.*150/);
});
