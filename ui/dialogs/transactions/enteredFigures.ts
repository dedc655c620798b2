import type { Transaction } from '../../api/ledgerTypes';

export interface EnteredFigures {
  amount: string;
  tax: string;
  shipping: string;
}

// A stored row's figures as they were entered, for a form that edits it: a foreign row shows
// its amount, tax and shipping in its own currency (the stored ones are converted), so that a
// save converts them once. Zero tax or shipping shows as an empty field. The division is
// rounded to 12 significant digits: its float noise would show in the field and could put an
// unchanged tax that equalled the amount above it.
export function enteredFigures(row: Transaction): EnteredFigures {
  const foreign = row.original_currency !== null && row.original_amount !== null;
  const stored = row.exchange_rate;
  const rate = foreign && stored !== null && stored > 0 ? stored : 1;
  const part = (value: number) =>
    value === 0 ? '' : String(Number((value / rate).toPrecision(12)));
  return {
    amount: String(foreign ? row.original_amount : Math.abs(row.amount)),
    tax: part(row.tax_amount),
    shipping: part(row.shipping_amount),
  };
}
