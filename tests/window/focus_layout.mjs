// Where focus.sh presses in a 1440 by 900 window, laid out by Chromium against the loopback
// mode on the same fresh data with one expense (as entry_layout.mjs does for the entry dialogs).
// Prints shell assignments of whole pixels, centres unless named otherwise: expense_x/y,
// amount_x/y, category_x/y and goal_x/y (the rail's New Expense, its dialog's amount and
// category, the rail's New Goal);
// delete_x/y (Main Account's delete on the strip); worth_x/y (the net-worth box) with
// breakdown_x/y/w/h (its popover's corner and size); bell_x/y; register_x/y and settings_x/y
// (the dock's links); edit_x/y (the expense's Edit in the register) with table_x/y/w/h (the
// table's corner and size); export_x/y (the Export tile) with from_x/y/w/h (its From field).
import { launchBrowser, startQuor } from '../e2e/harness.mjs';
import { places } from './places.mjs';

const quor = await startQuor({ env: { QUOR_TODAY: '2026-03-15' } });
const browser = await launchBrowser();
const { centre, corner, print } = places();
try {
  await quor.call('plugin:data|add_transaction', {
    date: '2026-03-14',
    description: 'Coffee',
    amount: -35,
    type: 'expense',
    category: 'Groceries',
    accountId: 1,
  });
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(quor.url);
  await page.locator('.strip-card').first().waitFor();
  const button = (name) => page.getByRole('button', { name, exact: true });
  await centre('expense', button('New Expense'));
  await centre('goal', button('New Goal'));
  await centre('delete', button('Delete Main Account'));
  await centre('bell', button('Notifications'));
  await centre('register', page.getByRole('link', { name: 'Transactions' }));
  await centre('settings', page.getByRole('link', { name: 'Settings' }));
  const worth = page.getByRole('button', { name: /Net Worth/ });
  await centre('worth', worth);
  await worth.click();
  await corner('breakdown', page.locator('.breakdown-panel'));
  await page.keyboard.press('Escape');
  await button('New Expense').click();
  await centre('amount', page.getByRole('textbox', { name: 'Amount' }));
  await centre('category', page.getByRole('combobox', { name: 'Category' }));
  await page.keyboard.press('Escape');

  await page.goto(quor.url.replace('/?', '/transactions?'));
  const row = page.locator('tr', { hasText: 'Coffee' });
  await centre('edit', row.getByRole('button', { name: 'Edit' }));
  await corner('table', page.locator('.tx-table'));

  await page.goto(quor.url.replace('/?', '/settings?'));
  const tile = page.getByRole('button', { name: /Export/ });
  await centre('export', tile);
  await tile.click();
  await corner('from', page.getByRole('dialog', { name: 'Export' }).locator('input[type="date"]').first());

  print();
} finally {
  await browser.close();
  await quor.stop();
}
