// The recurring engine over the loopback mode with a fixed "today": every missed occurrence of
// an auto-confirm item is posted once, and a second run posts nothing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startQuor } from './harness.mjs';

let quor;

before(async () => {
  quor = await startQuor({ env: { QUOR_TODAY: '2025-04-15' } });
});

after(async () => {
  assert.equal(await quor?.stop(), 0);
});

async function data(command, args = {}) {
  const { status, body } = await quor.call(`plugin:data|${command}`, args);
  assert.equal(status, 200, `${command}: ${typeof body === 'string' ? body : JSON.stringify(body)}`);
  return body;
}

test('a monthly expense due three months back is posted three times, once', async () => {
  await data('create_recurring', {
    description: 'Gym',
    amount: 100,
    type: 'expense',
    category: 'Health',
    accountId: 1,
    frequency: 'monthly',
    nextDueDate: '2025-01-31',
    autoConfirm: true,
  });
  const first = await data('process_due_recurring');
  assert.equal(first.length, 1);
  assert.equal(first[0].next_due_date, '2025-04-28');
  assert.deepEqual(await data('process_due_recurring'), []);

  const posted = await data('list_transactions');
  assert.deepEqual(
    posted.map((t) => [t.date, t.amount, t.description]),
    [
      ['2025-03-28', -100, 'Gym'],
      ['2025-02-28', -100, 'Gym'],
      ['2025-01-31', -100, 'Gym'],
    ],
  );
  const [gym] = await data('list_recurring');
  assert.equal(gym.next_due_date, '2025-04-28');
  assert.equal(gym.active, true);
});
