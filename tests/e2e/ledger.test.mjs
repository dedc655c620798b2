// The ledger over the loopback mode: cards, an income, an expense and a transfer, the balances
// that follow from them, and a transfer leg that takes its partner with it.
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

async function data(command, args = {}) {
  const { status, body } = await quor.call(`plugin:data|${command}`, args);
  assert.equal(status, 200, `${command}: ${typeof body === 'string' ? body : JSON.stringify(body)}`);
  return body;
}

async function balances() {
  const cards = await data('list_accounts_with_balances');
  return Object.fromEntries(cards.map((card) => [card.name, card.balance]));
}

test('balances follow from the rows, and deleting one transfer leg deletes both', async () => {
  const main = (await data('list_accounts')).find((card) => card.name === 'Main Account');
  assert.ok(main, 'the seeded card is there');
  const travel = (
    await data('create_account', {
      name: 'Travel',
      type: 'savings',
      color: '#a27bff',
      startingBalance: 100,
    })
  ).lastInsertId;
  const row = { date: '2025-03-01', accountId: travel };
  await data('add_transaction', { ...row, description: 'Refund', amount: 500, type: 'income' });
  await data('add_transaction', { ...row, description: 'Hotel', amount: -120, type: 'expense' });
  const { transferPairId } = await data('create_transfer', {
    date: '2025-03-02',
    fromAccountId: travel,
    toAccountId: main.id,
    amount: 80,
  });
  assert.match(transferPairId, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  assert.deepEqual(await balances(), { 'Main Account': 80, Travel: 400 });

  const legs = (await data('list_transactions')).filter((t) => t.transfer_pair_id === transferPairId);
  assert.deepEqual(legs.map((t) => t.amount).sort(), [-80, 80]);
  const removed = await data('delete_transaction', { id: legs[0].id, version: legs[0].version });
  assert.equal(removed.rowsAffected, 2);
  assert.deepEqual(removed.deletedFilePaths, []);
  assert.equal((await data('list_transactions')).length, 2);
  assert.deepEqual(await balances(), { 'Main Account': 0, Travel: 480 });
});

test('a refusal reaches the page as its text', async () => {
  const { status, body } = await quor.call('plugin:data|add_transaction', {
    date: '2025-02-30',
    description: 'Nowhere',
    amount: -1,
    type: 'expense',
  });
  assert.equal(status, 400);
  assert.equal(body, 'Date must be a date written YYYY-MM-DD, not "2025-02-30"');
});
