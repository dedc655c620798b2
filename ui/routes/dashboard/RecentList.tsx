// The Recent tab: the newest selected transactions passing the search, with their breakdown
// and currency panels (one row's each at a time) and the row actions. The core reads no more
// rows than the tab shows.
import { useState } from 'preact/hooks';
import {
  BreakdownFacts,
  CurrencyFacts,
  TransactionHeads,
} from '../../components/TransactionPanels';
import type { RecentList as Recent, RecentRow } from '../../api/dashboardTypes';
import { formatMoney } from '../../lib/money';
import { TabEmpty, TabFooter, ViewAll } from './tabParts';

type Panel = 'breakdown' | 'currency';

export interface RecentActions {
  onEdit: (row: RecentRow) => void;
  onAllocate: (row: RecentRow) => void;
  onDelete: (row: RecentRow) => void;
}

function amountClass(row: RecentRow): string {
  if (row.isRecurringMatch) return 'recurring-text';
  return row.amount < 0 ? 'is-negative' : 'is-positive';
}

function Row(
  props: RecentActions & {
    row: RecentRow;
    currency: string;
    open: Record<Panel, boolean>;
    onPanel: (panel: Panel) => void;
  },
) {
  const { row, currency } = props;
  const foreign = row.original_currency !== null && row.original_currency !== currency;
  const amount = (row.amount < 0 ? '-' : '+') + formatMoney(Math.abs(row.amount), currency);
  return (
    <>
      <tr class="recent-row" data-id={row.id}>
        <td class="recent-date">{row.date.slice(5, 10)}</td>
        <td>
          <span class="recent-description">
            <span class="dash-text" title={row.description}>
              {row.description}
            </span>
            {row.quantity !== null && <span class="recent-qty">{`×${row.quantity}`}</span>}
            {(row.tax_amount > 0 || row.shipping_amount > 0) && (
              <button
                type="button"
                class="recent-chip"
                title="Tax/shipping breakdown"
                aria-label="Tax/shipping breakdown"
                onClick={() => props.onPanel('breakdown')}
              >
                ⅀
              </button>
            )}
            {foreign && (
              <button
                type="button"
                class="recent-chip"
                title={`Originally ${row.original_currency}`}
                onClick={() => props.onPanel('currency')}
              >
                {row.original_currency}
              </button>
            )}
          </span>
        </td>
        <td class="dash-text" title={row.categoryTitle}>
          {row.categoryTitle}
        </td>
        <td class="dash-text">
          <span
            class="tab-dot"
            style={{ background: row.card?.color ?? 'rgba(255, 255, 255, 0.3)' }}
          />
          {row.card?.name ?? 'Unlinked'}
        </td>
        <td>{row.payment_method ?? '—'}</td>
        <td class={`recent-amount figures ${amountClass(row)}`}>
          <span class="fit-box">
            <span class="fit-figure">{amount}</span>
          </span>
        </td>
        <td class="row-actions">
          {row.type === 'income' && row.amount > 0 && (
            <button type="button" class="row-text-button" onClick={() => props.onAllocate(row)}>
              Allocate income
            </button>
          )}
          <button type="button" class="row-text-button" onClick={() => props.onEdit(row)}>
            {row.type === 'transfer' ? 'Edit transfer' : 'Edit'}
          </button>
          <button type="button" class="row-text-button danger" onClick={() => props.onDelete(row)}>
            Delete
          </button>
        </td>
      </tr>
      {props.open.breakdown && (
        <tr class="recent-panel">
          <td colSpan={7}>
            <BreakdownFacts row={row} itemCost={row.itemCost} currency={currency} />
          </td>
        </tr>
      )}
      {props.open.currency && (
        <tr class="recent-panel">
          <td colSpan={7}>
            <CurrencyFacts row={row} currency={currency} />
          </td>
        </tr>
      )}
    </>
  );
}

export function RecentList(
  props: RecentActions & { recent: Recent; rows: number; search: string; currency: string },
) {
  const { recent } = props;
  // Each panel is open on one row at most; the two panels apart.
  const [open, setOpen] = useState<Record<Panel, number | null>>({
    breakdown: null,
    currency: null,
  });
  if (recent.rows.length === 0)
    return (
      <TabEmpty
        title={
          recent.anyTransactions ? `No transactions match "${props.search}"` : 'No transactions yet'
        }
      />
    );
  return (
    <>
      <table class="recent-table">
        <thead>
          <tr>
            <TransactionHeads />
            <th />
          </tr>
        </thead>
        <tbody>
          {recent.rows.slice(0, props.rows).map((row) => (
            <Row
              key={row.id}
              {...props}
              row={row}
              open={{ breakdown: open.breakdown === row.id, currency: open.currency === row.id }}
              onPanel={(panel) =>
                setOpen({ ...open, [panel]: open[panel] === row.id ? null : row.id })
              }
            />
          ))}
        </tbody>
      </table>
      <TabFooter note={`${recent.total} total`}>
        <ViewAll href="/transactions" />
      </TabFooter>
    </>
  );
}
