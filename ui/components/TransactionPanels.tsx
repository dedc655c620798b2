// The column heads of a transaction list, and the two panels a row opens under itself: the
// tax/shipping breakdown and the currency details of an amount entered in another currency.
import { formatMoney } from '../lib/money';
import type { Transaction } from '../api/ledgerTypes';
import { formatNumber } from '../lib/numbers';

type Shown = Pick<
  Transaction,
  'amount' | 'tax_amount' | 'shipping_amount' | 'original_amount' | 'original_currency' | 'exchange_rate'
>;

export function TransactionHeads() {
  return (
    <>
      <th>Date</th>
      <th>Description</th>
      <th>Category</th>
      <th>Card</th>
      <th>Pay</th>
      <th>Amount</th>
    </>
  );
}

export function BreakdownFacts(props: { row: Shown; itemCost: number; currency: string }) {
  const { row, currency } = props;
  return (
    <dl>
      <dt>Item cost</dt>
      <dd>{formatMoney(props.itemCost, currency)}</dd>
      {row.tax_amount > 0 && (
        <>
          <dt>Tax</dt>
          <dd>{formatMoney(row.tax_amount, currency)}</dd>
        </>
      )}
      {row.shipping_amount > 0 && (
        <>
          <dt>Shipping</dt>
          <dd>{formatMoney(row.shipping_amount, currency)}</dd>
        </>
      )}
      <dt>Total</dt>
      <dd>{formatMoney(Math.abs(row.amount), currency)}</dd>
    </dl>
  );
}

export function CurrencyFacts(props: { row: Shown; currency: string }) {
  const { row, currency } = props;
  return (
    <dl>
      <dt>Original</dt>
      <dd>{`${formatNumber(row.original_amount ?? 0, 2)} ${row.original_currency}`}</dd>
      <dt>Rate</dt>
      <dd>
        {`1 ${row.original_currency} = ${formatNumber(row.exchange_rate ?? 0, 4)} ${currency}`}
      </dd>
      <dt>Converted</dt>
      <dd>{formatMoney(Math.abs(row.amount), currency)}</dd>
    </dl>
  );
}
