// The transactions register's test program and the page readings its tests share: a program
// with its own data folder and a fixed today, the calls that seed it, and the register page.
import assert from 'node:assert/strict';
import { startQuor } from './harness.mjs';

export async function program() {
  const quor = await startQuor({ env: { QUOR_TODAY: '2025-06-30' } });
  async function call(command, args = {}) {
    const { status, body } = await quor.call(command, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  const data = (command, args) => call(`plugin:data|${command}`, args);
  async function entry(description, amount, extra = {}) {
    const type = amount < 0 ? 'expense' : 'income';
    const row = { date: '2025-05-01', description, amount, type, category: 'Groceries', ...extra };
    return (await data('add_transaction', { accountId: 1, ...row })).lastInsertId;
  }
  async function card(name) {
    const fields = { name, type: 'savings', color: '#333333', startingBalance: 0 };
    return (await data('create_account', fields)).lastInsertId;
  }
  return { quor, call, data, entry, card };
}

export async function openRegister(browser, quor) {
  const page = await browser.newPage();
  await page.goto(`${quor.base}transactions?token=${quor.token}`);
  await page.locator('tr.tx-row').first().waitFor();
  return page;
}

export const rows = (page) => page.locator('tr.tx-row');
export { toast } from './harness.mjs';
