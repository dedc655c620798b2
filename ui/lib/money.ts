// Money as the pages show it. The currency table is the core's own file, and the web view's
// Intl is ICU like the core's formatter, so a text composed in the core and one composed here
// read the same; one table of expected texts (tests/fixtures/money_format.json) checks both.
import table from '../../src/core/money/currencies.json';

export interface CurrencyInfo {
  code: string;
  label: string;
  locale: string;
}

export const CURRENCIES: readonly CurrencyInfo[] = table;

// The entry with exactly this code, else the first entry (ZAR).
export function findCurrency(code: string): CurrencyInfo {
  return CURRENCIES.find((currency) => currency.code === code) ?? CURRENCIES[0];
}

// Building a formatter costs far more than using one, and pages format long lists.
const formatters = new Map<string, Intl.NumberFormat>();

function formatter(code: string): Intl.NumberFormat {
  let found = formatters.get(code);
  if (!found) {
    found = new Intl.NumberFormat(findCurrency(code).locale, {
      style: 'currency',
      currency: code,
      minimumFractionDigits: 2,
      maximumFractionDigits: 2,
    });
    formatters.set(code, found);
  }
  return found;
}

// The absolute amount in the currency's locale with two decimals, never a sign. A code Intl
// refuses (not three letters) gives the code, a blank and the amount with two decimals.
export function formatMoney(amount: number, code: string): string {
  const value = Math.abs(amount);
  try {
    return formatter(code).format(value);
  } catch {
    return `${code} ${value.toFixed(2)}`;
  }
}

// A leading "-" below zero; zero and minus zero have none.
export function formatSignedMoney(amount: number, code: string): string {
  const text = formatMoney(amount, code);
  return amount < 0 ? `-${text}` : text;
}

// A change beside a figure (a gain or loss, a projected growth): "+" when it is 0 or more, "-"
// below, as it reads once rounded to cents, so that a change too small to show never reads
// "-R 0,00" and a loss never passes for a gain.
export function formatMoneyChange(amount: number, code: string): string {
  const text = formatMoney(amount, code);
  return `${amount < 0 && text !== formatMoney(0, code) ? '-' : '+'}${text}`;
}

// The currency's sign as it stands beside a money field: 0 formatted, with every digit, point,
// comma and blank removed ("R" for ZAR).
export function currencySymbol(code: string): string {
  return formatMoney(0, code).replace(/[\d.,\s]/g, '');
}
