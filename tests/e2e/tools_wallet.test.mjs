// The tools page's converter and wallet over the loopback mode, with a stub exchange-rate
// service that answers USD only: the offline message, a live conversion, and the wallet's
// holdings, rates and "Clear manual" answered No.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { launchBrowser, money, startQuor, text } from './harness.mjs';

const USD_RATES = { USD: 1, ZAR: 18.5, EUR: 0.925 };

let browser;
let stub;
// While down, the stub fails every request, as a service out of reach would.
let serviceUp = true;

before(async () => {
  browser = await launchBrowser();
  stub = createServer((request, response) => {
    const usd = serviceUp && request.url === '/v4/latest/USD';
    response.writeHead(usd ? 200 : serviceUp ? 404 : 503, { 'Content-Type': 'application/json' });
    response.end(usd ? JSON.stringify({ date: '2025-03-01', rates: USD_RATES }) : '{}');
  });
  await new Promise((done) => stub.listen(0, '127.0.0.1', done));
});

after(async () => {
  await browser?.close();
  await new Promise((done) => stub.close(done));
});

const toast = (page, words) => page.locator('.toast:not(.leaving)', { hasText: words });

async function program() {
  const quor = await startQuor({
    env: { QUOR_RATES_SERVICE: `http://127.0.0.1:${stub.address().port}` },
  });
  async function call(command, args = {}) {
    const { status, body } = await quor.call(command, args);
    assert.equal(status, 200, `${command}: ${JSON.stringify(body)}`);
    return body;
  }
  const page = await browser.newPage();
  await page.goto(`${quor.base}tools?token=${quor.token}`);
  await page.getByRole('tab', { name: 'Installment Calculator' }).waitFor();
  return { quor, call, page };
}

test('converter: the offline message without saved rates, then a live rate', async () => {
  const { quor, call, page } = await program();
  try {
    serviceUp = false;
    await call('plugin:finance|rates_network_changed', { online: false });
    await page.getByRole('tab', { name: 'Currency Converter' }).click();
    const panel = page.getByRole('tabpanel', { name: 'Currency Converter' });
    assert.equal(await panel.getByLabel('Amount').inputValue(), '100');
    await panel.getByRole('button', { name: 'Convert' }).click();
    const offline = await call('plugin:finance|offline_rates_message');
    await panel.getByRole('alert').getByText(offline).waitFor();
    assert.equal(await panel.getByText('Result').count(), 0);

    serviceUp = true;
    await call('plugin:finance|rates_network_changed', { online: true });
    await panel.getByRole('button', { name: 'Convert' }).click();
    await panel.getByText(await money(page, 1850)).waitFor();
    const line = await text(panel.locator('.tool-block .tool-line'));
    assert.match(line, /^1 USD = 18,5000 ZAR · rates as of \S+$/);
    assert.equal(await panel.getByRole('alert').count(), 0);

    await panel.getByRole('button', { name: 'Clear' }).click();
    assert.equal(await panel.getByLabel('Amount').inputValue(), '');
    await panel.getByRole('button', { name: 'Convert' }).click();
    await panel.getByRole('alert').getByText('Enter an amount greater than 0.').waitFor();
  } finally {
    await quor.stop();
  }
});

test('wallet: holdings added, edited and removed; Clear manual answered No keeps them', async () => {
  const { quor, call, page } = await program();
  try {
    // Saved rates with base USD give the wallet its rates until a table is stored.
    await call('plugin:finance|get_rates_snapshot', { base: 'USD', force: true });
    await page.getByRole('tab', { name: 'Multi-Currency Wallet' }).click();
    const wallet = page.getByRole('tabpanel', { name: 'Multi-Currency Wallet' });
    await wallet.getByText('No holdings yet.').waitFor();
    const picker = wallet.getByLabel('Holding currency');
    assert.equal(await picker.inputValue(), 'USD');
    assert.equal(await picker.locator('option', { hasText: 'ZAR' }).count(), 0);

    const add = async (code, amount) => {
      await picker.selectOption(code);
      await wallet.getByLabel('Holding amount').fill(amount);
      await wallet.getByRole('button', { name: 'Add', exact: true }).click();
      await toast(page, `${code} holding added`).last().waitFor();
    };
    await add('USD', '50');
    await add('USD', '50');
    const usd = wallet.locator('.tool-holdings li', { hasText: 'USD' });
    await usd.getByText('100,00 USD').waitFor();
    const converted = await text(usd.locator('.tool-holding-value small'));
    assert.equal(converted, `≈ ${await money(page, 1850)}`);

    await usd.getByRole('button', { name: 'Edit' }).click();
    await usd.getByLabel('USD manual amount').fill('70');
    await usd.getByRole('button', { name: 'Save' }).click();
    await toast(page, 'USD holding updated').waitFor();
    await usd.getByText('70,00 USD').waitFor();

    await add('GBP', '5');
    const gbp = wallet.locator('.tool-holdings li', { hasText: 'GBP' });
    await gbp.getByText('Rate not set').waitFor();
    await wallet
      .getByText('Set a rate for GBP in "Manage Rates" to include it in the total.')
      .waitFor();

    await call('plugin:test|queue_dialog_answer', { dialog: 'message', answer: 'No' });
    await wallet.getByRole('button', { name: 'Clear manual' }).click();
    await page.waitForTimeout(300);
    assert.equal(await wallet.locator('.tool-holdings li').count(), 2);
    assert.equal(
      await call('plugin:data|get_setting', { key: 'wallet_holdings' }),
      '{"USD":70.0,"GBP":5.0}',
    );

    await usd.getByRole('button', { name: 'Remove' }).click();
    await toast(page, 'USD manual holding removed').waitFor();
    assert.equal(await wallet.locator('.tool-holdings li').count(), 1);

    // The service has no ZAR rates: the saved snapshot serves, and says so.
    await wallet.getByRole('button', { name: 'Update Rates' }).click();
    await toast(page, 'Rates updated from saved data (offline)').waitFor();
    await wallet.getByText(/^Last updated: \d{4}-\d\d-\d\d \d\d:\d\d/).waitFor();
    const table = JSON.parse(await call('plugin:data|get_setting', { key: 'exchange_rates' }));
    assert.deepEqual(table[0], { code: 'USD', rate: 18.5, name: 'US Dollar' });
    // The rates read as every figure does.
    const usdRate = wallet.locator('.tool-rate-list li', { hasText: 'USD' });
    assert.match(await text(usdRate), /18,5000$/);
  } finally {
    await quor.stop();
  }
});

// Rates saved under ZAR, then USD made the home: the wallet reads them in dollars, each divided
// by the old table's dollar rate, instead of taking rand figures for dollar ones.
test('wallet: after a home change the saved rates are read in the new home', async () => {
  const { quor, call, page } = await program();
  try {
    await call('plugin:tools|wallet_save_rates', {
      rates: [
        { code: 'USD', rate: 18.5 },
        { code: 'EUR', rate: 20 },
      ],
    });
    await call('plugin:tools|wallet_add_holding', { currency: 'EUR', amount: '100' });
    await call('plugin:data|set_setting', { key: 'currency', value: 'USD' });
    await page.reload();
    await page.getByRole('tab', { name: 'Multi-Currency Wallet' }).click();
    const wallet = page.getByRole('tabpanel', { name: 'Multi-Currency Wallet' });
    const eur = wallet.locator('.tool-holdings li', { hasText: 'EUR' });
    await eur.getByText('100,00 EUR').waitFor();
    assert.equal(await text(eur.locator('.tool-holding-value small')), '≈ $108.11');
  } finally {
    await quor.stop();
  }
});
