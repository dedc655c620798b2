// Where the dashboard's "New Expense" dialog puts its fields in a 1440 by 900 window: the real
// window's page cannot be scripted, so the same pages are laid out by Chromium against the
// loopback mode, on the same fresh data, and the window scripts press and type at the places
// found here. Prints one line of whole pixels: the rail's "New Expense" button (x y), the
// description field (x y width height, its top-left corner), the amount field's centre (x y)
// and the rail's "New Income" button (x y).
import { launchBrowser, startQuor } from '../e2e/harness.mjs';

const quor = await startQuor();
const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  await page.goto(quor.url);
  const rail = page.getByRole('button', { name: 'New Expense' });
  await page.locator('.strip-card').first().waitFor();
  const railBox = await rail.boundingBox();
  const incomeBox = await page.getByRole('button', { name: 'New Income' }).boundingBox();
  await rail.click();
  const description = await page.getByRole('textbox', { name: 'Description' }).boundingBox();
  const amount = await page.getByRole('textbox', { name: 'Amount' }).boundingBox();
  const centre = (box) => [box.x + box.width / 2, box.y + box.height / 2];
  const numbers = [
    ...centre(railBox),
    description.x,
    description.y,
    description.width,
    description.height,
    ...centre(amount),
    ...centre(incomeBox),
  ];
  console.log(numbers.map(Math.round).join(' '));
} finally {
  await browser.close();
  await quor.stop();
}
