// Where the dashboard's entry dialogs put their fields in a 1440 by 900 window: the real
// window's page cannot be scripted, so the same pages are laid out by Chromium against the
// loopback mode, on the same fresh data, and the window scripts press and type at the places
// found here. Prints shell assignments of whole pixels (centres unless named otherwise):
// expense_x/y and income_x/y, the rail's "New Expense" and "New Income"; description_x/y/w/h,
// the New Expense description field's top-left corner and size; amount_x/y, its amount field;
// add_card_x/y, the strip's "Add Card"; card_name_x/y and starting_x/y, the New Card dialog's
// name and starting balance.
import { launchBrowser, startQuor } from '../e2e/harness.mjs';
import { places } from './places.mjs';

const quor = await startQuor();
const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(quor.url);
  await page.locator('.strip-card').first().waitFor();
  const { centre, corner, print } = places();
  const expense = page.getByRole('button', { name: 'New Expense' });
  await centre('expense', expense);
  await centre('income', page.getByRole('button', { name: 'New Income' }));
  await centre('add_card', page.getByRole('button', { name: 'Add Card' }));

  await expense.click();
  await corner('description', page.getByRole('textbox', { name: 'Description' }));
  await centre('amount', page.getByRole('textbox', { name: 'Amount' }));
  await page.keyboard.press('Escape');

  await page.getByRole('button', { name: 'Add Card' }).click();
  await centre('card_name', page.getByRole('textbox', { name: 'Card name' }));
  await centre('starting', page.getByPlaceholder('Starting balance (optional)'));

  print();
} finally {
  await browser.close();
  await quor.stop();
}
