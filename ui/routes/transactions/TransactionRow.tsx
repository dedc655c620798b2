// One register row with its breakdown and currency panels.
import { BreakdownFacts, CurrencyFacts } from '../../components/TransactionPanels';
import { formatMoney } from '../../lib/money';
import { shortDate } from './transactionsView';
import type { Account, Transaction } from '../../api/ledgerTypes';

export type Panel = 'breakdown' | 'currency';

export interface RowProps {
  row: Transaction;
  currency: string;
  card: Account | undefined;
  title: (text: string) => string;
  hasDocuments: boolean;
  selected: boolean;
  recurring: boolean;
  breakdownOpen: boolean;
  currencyOpen: boolean;
  onToggleSelect: () => void;
  onTogglePanel: (panel: Panel) => void;
  onEdit: () => void;
  onAllocate: () => void;
  onDelete: () => void;
}

function amountClass(row: Transaction, recurring: boolean): string {
  if (recurring) return 'recurring-text';
  return row.amount < 0 ? 'tx-negative' : 'tx-positive';
}

function signed(amount: number, currency: string): string {
  const sign = amount > 0 ? '+' : amount < 0 ? '-' : '';
  return sign + formatMoney(Math.abs(amount), currency);
}

export function TransactionRow(props: RowProps) {
  const { row, currency, card } = props;
  const magnitude = Math.abs(row.amount);
  const hasBreakdown = row.tax_amount > 0 || row.shipping_amount > 0;
  const foreign = row.original_currency !== null && row.original_currency !== currency;
  const category = row.category === null ? '' : props.title(row.category);
  const cardName = card ? props.title(card.name) : '—';
  const amount = signed(row.amount, currency);
  return (
    <>
      <tr class={props.selected ? 'tx-row tx-selected' : 'tx-row'} data-id={row.id}>
        <td>
          <input
            type="checkbox"
            aria-label="Select row"
            checked={props.selected}
            onChange={props.onToggleSelect}
          />
        </td>
        <td class="tx-date">{shortDate(row.date)}</td>
        <td>
          <span class="tx-description">
          <span class="tx-text" title={row.description}>
            {row.description}
          </span>
          {props.hasDocuments && (
            <span class="tx-clip" title="Has attached documents">
              <svg viewBox="0 0 24 24" aria-hidden="true">
                <path d="M20 11.5l-7.8 7.8a5 5 0 0 1-7.1-7.1l8.5-8.5a3.3 3.3 0 0 1 4.7 4.7l-8.5 8.5a1.7 1.7 0 0 1-2.4-2.4l7.8-7.8" />
              </svg>
            </span>
          )}
          {row.quantity !== null && <span class="tx-qty">{`×${row.quantity}`}</span>}
          {hasBreakdown && (
            <button
              type="button"
              class="tx-chip"
              title="Tax/shipping breakdown"
              onClick={() => props.onTogglePanel('breakdown')}
            >
              ⅀
            </button>
          )}
          {foreign && (
            <button
              type="button"
              class="tx-chip"
              title={`Originally ${row.original_currency}`}
              onClick={() => props.onTogglePanel('currency')}
            >
              {row.original_currency}
            </button>
          )}
          </span>
        </td>
        <td class="tx-text" title={category}>
          {category}
        </td>
        <td class="tx-card tx-text" title={cardName}>
          <span class="tx-dot" style={{ background: card?.color ?? '#888' }} />
          {cardName}
        </td>
        <td>{row.payment_method ?? '—'}</td>
        <td class={`tx-amount ${amountClass(row, props.recurring)}`} title={amount}>
          <span class="fit-box">
            <span class="fit-figure">{amount}</span>
          </span>
        </td>
        <td class="tx-actions">
          {row.type === 'income' && row.amount > 0 && (
            <button type="button" onClick={props.onAllocate}>
              Allocate income
            </button>
          )}
          <button type="button" onClick={props.onEdit}>
            {row.type === 'transfer' ? 'Edit transfer' : 'Edit'}
          </button>
          <button type="button" class="tx-delete" aria-label="Delete" onClick={props.onDelete}>
            Delete
          </button>
        </td>
      </tr>
      {props.breakdownOpen && (
        <tr class="tx-panel">
          <td colSpan={8}>
            <BreakdownFacts
              row={row}
              itemCost={magnitude - row.tax_amount - row.shipping_amount}
              currency={currency}
            />
          </td>
        </tr>
      )}
      {props.currencyOpen && (
        <tr class="tx-panel">
          <td colSpan={8}>
            <CurrencyFacts row={row} currency={currency} />
          </td>
        </tr>
      )}
    </>
  );
}
