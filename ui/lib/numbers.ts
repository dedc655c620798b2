// Numbers as the pages show them: one format for South Africa (en-ZA), the one money already
// uses, so a percentage, a count or an axis reads "4,76%" with the decimal comma and
// no-break-space groups beside "R 1 234,56", never "4.76" or "45,000".
export const NUMBER_LOCALE = 'en-ZA';

// Building a formatter costs far more than using one, and pages format long lists.
const formatters = new Map<string, Intl.NumberFormat>();

// `value` with at least `fewest` and at most `most` decimals (`most` defaults to `fewest`).
export function formatNumber(value: number, fewest = 0, most = fewest): string {
  const key = `${fewest}:${most}`;
  let found = formatters.get(key);
  if (!found) {
    found = new Intl.NumberFormat(NUMBER_LOCALE, {
      minimumFractionDigits: fewest,
      maximumFractionDigits: most,
    });
    formatters.set(key, found);
  }
  return found.format(value);
}

// A percentage with exactly `decimals` decimals: "10,0%".
export function formatPercent(value: number, decimals = 0): string {
  return `${formatNumber(value, decimals)}%`;
}

// Counts shown with thousands groups (loyalty points, points per Rand, kilometres).
export function formatCount(value: number): string {
  return formatNumber(value, 0, 2);
}

// A chart axis's money tick, short: the currency's sign and "1,2m", "45k" or the amount up to
// two decimals, a minus before the sign ("-R45k"); a tick that rounds to nothing is "R0".
export function formatMoneyTick(value: number, symbol: string): string {
  const size = Math.abs(value);
  const short =
    size >= 1_000_000
      ? `${formatNumber(size / 1_000_000, 0, 1)}m`
      : size >= 1_000
        ? `${formatNumber(size / 1_000, 0, 0)}k`
        : formatNumber(size, 0, 2);
  return `${value < 0 && short !== '0' ? '-' : ''}${symbol}${short}`;
}

// A stored value as a form field's text: empty for none.
export function fieldText(value: string | number | null): string {
  return value === null ? '' : String(value);
}
